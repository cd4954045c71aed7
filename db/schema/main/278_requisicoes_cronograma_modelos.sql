-- Columns other areas write that the schedule lists and the referral models read.
-- An imaging item and a laboratory item may stand for a prescribed dose of a sheet or
-- of a hospitalisation: the work lists of the day show the request that carries it.
ALTER TABLE RX_REQ_ITEM ADD ID_CRONOGRAMA INTEGER;
ALTER TABLE RX_REQ_ITEM ADD ID_INTER_CRONOGRAMA INTEGER;
ALTER TABLE EX_REQ_ITENS ADD ID_INTER_CRONOGRAMA INTEGER;
CREATE INDEX IX_RX_REQ_ITEM_CRONOGRAMA ON RX_REQ_ITEM (ID_CRONOGRAMA);
CREATE INDEX IX_RX_REQ_ITEM_INTER_CRONO ON RX_REQ_ITEM (ID_INTER_CRONOGRAMA);
CREATE INDEX IX_EX_REQ_ITENS_INTER_CRONO ON EX_REQ_ITENS (ID_INTER_CRONOGRAMA);

-- A referral model is one of a referral type's.
ALTER TABLE ENCA_MODELO ADD CD_ENCAM INTEGER;

-- The referral list reads when a request was confirmed and which unit executes it.
ALTER TABLE ENCAMINHAMENTO
  ADD DT_CONFIRMADO DATE,
  ADD CD_EXECUTANTE INTEGER;
-- The appointments report reads a period by booking date.
CREATE INDEX IX_AGENDA_UNID_AGEND ON AGENDA (CD_UNIDADE, DATAAGEND);
CREATE INDEX IX_ENCAMINHAMENTO_REGULACAO ON ENCAMINHAMENTO (DT_REGULADO);

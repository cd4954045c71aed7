-- The requesting unit and, when a referral or request comes from an encounter, its
-- sheet: the signature monitor counts and signs a sheet's guides by these two.
ALTER TABLE ENCAMINHAMENTO ADD CD_UNIDADE INTEGER;
ALTER TABLE ENCAMINHAMENTO ADD NFICHA INTEGER;
CREATE INDEX IX_ENCAMINHAMENTO_FICHA ON ENCAMINHAMENTO (CD_UNIDADE, NFICHA);

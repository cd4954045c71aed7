-- The referral list reads when a request was confirmed and which unit executes it.
ALTER TABLE ENCAMINHAMENTO
  ADD DT_CONFIRMADO DATE,
  ADD CD_EXECUTANTE INTEGER;
-- The appointments report reads a period by booking date.
CREATE INDEX IX_AGENDA_UNID_AGEND ON AGENDA (CD_UNIDADE, DATAAGEND);
CREATE INDEX IX_ENCAMINHAMENTO_REGULACAO ON ENCAMINHAMENTO (DT_REGULADO);
-- The waiting-list report finds an entry's appointment, and reads a unit's entries by
-- inclusion date.
CREATE INDEX IX_AGENDA_ESPERA ON AGENDA (ID_ESPERA);
CREATE INDEX IX_ESPERA_UNIDADE_DATA ON ESPERA (CD_UNIDADE, DT_LANCTO);
-- The booked service's phone, as the booking screen takes it.
ALTER TABLE AGENDASERV ADD FONE VARCHAR(14);

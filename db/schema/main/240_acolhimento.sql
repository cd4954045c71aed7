-- Embracement: the remaining measurements of the sheet, the professional a patient
-- is forwarded to and the consultation's specialty set when the triage concludes
-- the e-SUS complement.
ALTER TABLE FICHAATENDIMENTO
  ADD GLASGOW_15    INTEGER,
  ADD QTD_FETO      VARCHAR(1),
  ADD APRESENTACAO2 VARCHAR(200),
  ADD CD_MEDICO_SEQ VARCHAR(7),
  ADD CD_ESPEC_POS  VARCHAR(3);

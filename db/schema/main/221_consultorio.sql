-- The consulting room and the triage queue: when the consultation was concluded
-- (the re-open rule and the waiting time read it), the generic professional a
-- sheet was taken from, and the extension entry's mark.
ALTER TABLE FICHAATENDIMENTO
  ADD HR_CONCLUIU_CONSULTA TIMESTAMP,
  ADD CD_MEDICO_ANTERIOR   VARCHAR(7),
  ADD FLG_EXTENSAO         CHAR(1);
-- Sheet types the triage queue lists ('S').
ALTER TABLE TIPOFICHA ADD FLG_MOSTRAR_TRIAGEM CHAR(1);

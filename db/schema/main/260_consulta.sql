-- The clinical consultation: when the consulting room opened and concluded the
-- sheet, the professional a generic professional's sheet was taken from, the
-- professional a follow-up sheet was made for, the post-consultation specialty.
ALTER TABLE FICHAATENDIMENTO
  ADD HR_ABRIU_CONSULTA    TIMESTAMP,
  ADD HR_CONCLUIU_CONSULTA TIMESTAMP,
  ADD CD_MEDICO_ANTERIOR   VARCHAR(7),
  ADD CD_MEDICO_SEQ        VARCHAR(7),
  ADD CD_ESPEC_POS         VARCHAR(3);
-- Measurements the consultation shows beside the triage: the Glasgow scale, the
-- heartbeat and presentation of a second and third fetus.
ALTER TABLE FICHAATENDIMENTO
  ADD GLASGOW_15    INTEGER,
  ADD BPM_FETO2     INTEGER,
  ADD APRESENTACAO2 VARCHAR(30),
  ADD BPM_FETO3     INTEGER,
  ADD APRESENTACAO3 VARCHAR(30);
-- The e-SUS complement's second diagnosis and its CIAP code.
ALTER TABLE FICHAATENDIMENTO_ESUS
  ADD CD_CID2 VARCHAR(5),
  ADD CD_SIA  VARCHAR(6);
-- A professional's default health-plan procedures: the plan procedure (whose time
-- rule PREG_HORARIO decides when it is brought in) and the unit and specialty it
-- is the default of (empty: every unit or specialty).
ALTER TABLE MEDICO_PROCED_CONVENIO
  ADD ID_PROCED  INTEGER,
  ADD CD_UNIDADE INTEGER,
  ADD CD_ESPEC   VARCHAR(3);

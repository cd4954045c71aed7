-- The clinical consultation: when the consulting room opened the sheet (the
-- conclusion time, the earlier professional, the follow-up professional and the
-- post-consultation specialty come with the consulting room and the embracement).
ALTER TABLE FICHAATENDIMENTO ADD HR_ABRIU_CONSULTA TIMESTAMP;
-- The heartbeat of a second and third fetus and the third one's presentation.
ALTER TABLE FICHAATENDIMENTO
  ADD BPM_FETO2     INTEGER,
  ADD BPM_FETO3     INTEGER,
  ADD APRESENTACAO3 VARCHAR(200);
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

-- Triage: the risk levels' active flag (only active levels are offered when
-- classifying) and their e-SUS risk code ('6' BAIXA, '7' INTERMEDIÁRIA, '8' ALTA,
-- '9' NÃO AGUDA); descriptions of up to 40 characters.
ALTER TABLE RISCO ALTER DE_RISCO TYPE VARCHAR(40);
ALTER TABLE RISCO
  ADD FLG_ATIVO              CHAR(1) DEFAULT 'S',
  ADD FLG_CLASSIFICACAO_ESUS VARCHAR(2);
-- 'S' when the sheet has its SisPreNatal complement.
ALTER TABLE FICHAATENDIMENTO ADD FLG_SPN CHAR(1);
-- When the triage of the sheet was opened and concluded.
ALTER TABLE FICHAATENDIMENTO
  ADD HR_ABRIU_TRIAGEM    TIME,
  ADD HR_CONCLUIU_TRIAGEM TIME;
-- Measurements and pregnancy data the triage records.
ALTER TABLE FICHAATENDIMENTO
  ADD CINTURA           NUMERIC(5,1),
  ADD QUADRIL           NUMERIC(5,1),
  ADD SATURACAO         INTEGER,
  ADD HEMOGLOBINA_GLIC  NUMERIC(5,2),
  ADD PER_TORAXICO      NUMERIC(5,1),
  ADD DOR_10            INTEGER,
  ADD ALERGIA           VARCHAR(200),
  ADD IDADE_GESTACIONAL INTEGER,
  ADD ALT_UTERINA       NUMERIC(5,1),
  ADD BPM_FETO          INTEGER,
  ADD MF_FETO           VARCHAR(3),
  ADD SANG_VAGINAL      VARCHAR(3),
  ADD CONT_UTERINA      VARCHAR(3),
  ADD PERD_LIQUIDO      VARCHAR(3),
  ADD APRESENTACAO      VARCHAR(30),
  ADD EDEMA             VARCHAR(30),
  ADD MAMAS             VARCHAR(30),
  ADD PROTEINURIA       VARCHAR(30);

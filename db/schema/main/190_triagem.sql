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

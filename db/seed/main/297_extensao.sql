-- The extension entry of the demo at the family-health unit: yesterday's sheet of
-- Mrs. Sebastiana was entered already (see the post-consultation seed); the one of
-- Mr. Antônio's return, entered too, got a blood-pressure check after he left, with
-- the note of what was done.
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, DT_CADASTRO, HR_CADASTRO, NMATRICULA, IDADE,
  CD_TIPOFICHA, CD_TIPO_ATEND, CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO, CD_USUARIO, POSCONSULTA, FLG_TRIAGEM,
  FLG_CONSULTORIO, DESCEXCLI, CONDUTA, FLG_EXTENSAO, CONDUTA_EXTENSAO, PESO, ESTATURA, PRESSAO1, PRESSAO2)
VALUES (2, 2364, CURRENT_DATE - 1, '11:10', CURRENT_DATE - 1, '11:10', 2651, 66, '001', '003', '01', '001', '0000001', 2,
  'S', 'N', 'S', 'Retorno com exames; hipertensão em ajuste.', 'Ajustar dose e reavaliar a pressão antes de sair.',
  'S', 'Pressão reaferida às 11:50 após repouso: 138 x 88 mmHg.', 83, 171, 146, 92);
INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_CID, CD_SERVICO, CD_CLASS)
VALUES (2, 2364, 2970, '0301010064', 'I10', '159', '001');
INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, 2364, 'I10');
INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, NFICHA, DATA, NMATRICULA, IDADE, CD_CARATER_ATEND, CD_MEDICO, CD_ESPEC,
  CD_PROCED, QTD, VALOR, FLG_ORIGEM, JUSTIFICATIVA)
VALUES (2, 60, 2364, CURRENT_DATE - 1, 2651, 66, '01', '0000001', '001', '0301100039', 1, 0, 'P',
  'Reaferição após repouso.');

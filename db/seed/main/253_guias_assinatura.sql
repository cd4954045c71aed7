-- The print layout of the referral types of the demo (a name no stored layout bears:
-- the built-in guide), and a cardiology referral made in the consultation of
-- GERALDO (UBS CENTRO, sheet 2 of 10/03/2025), signed with that sheet in the
-- signature monitor.
INSERT INTO TIPOENCA_LAYOUT (CD_ENCAM, LAYOUT) VALUES (160, 'GUIA_ENCAMINHAMENTO');
INSERT INTO TIPOENCA_LAYOUT (CD_ENCAM, LAYOUT) VALUES (161, 'GUIA_ENCAMINHAMENTO');
UPDATE OR INSERT INTO TU_CBO (CD_CBO, DE_CBO) VALUES ('225120', 'MÉDICO CARDIOLOGISTA') MATCHING (CD_CBO);
INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, ID_ENCA_STATUS, CD_UNIDADE, NFICHA,
  CD_MEDICO, CD_CBO, HIPOTESE, CD_USUARIO)
VALUES (2531, 13, 160, '2025-03-10', 1, 1, 2, '0000001', '225120',
  'Diabetes e hipertensão em idoso: estratificação do risco cardiovascular.', 2);
INSERT INTO ENCAMINHAMENTO_BLOB (ID_GUIA_ENCA, RESUMO, SOLICITACAO)
VALUES (2531, 'Paciente de 69 anos, diabético e hipertenso, controlados com a medicação atual (PA 128x82 mmHg). Refere cansaço aos grandes esforços.',
  'Avaliação cardiológica e estratificação do risco cardiovascular.');
INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO, OBS_SERVICO)
VALUES (2531, 1, 3, 'Levar o resultado ao especialista.');

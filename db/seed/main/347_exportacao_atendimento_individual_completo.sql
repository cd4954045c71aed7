-- Individual attendances of this month at the family-health unit for the complete
-- e-SUS export (their prescriptions and referrals follow): a young woman treated for
-- a sexually transmitted infection, weighed at 72.4 kg and 1.68 m, sent to the
-- support team; a hypertensive man on his continuous medicines, referred to
-- cardiology; a woman with a urinary infection, given an antibiotic and referred to
-- urology. Dated between the first of the month and today, so the hub's default
-- period finds them.
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_CARATER_ATEND, CD_ESPEC,
  CD_MEDICO, CD_USUARIO, FLG_TRIAGEM, POSCONSULTA, FLG_ESUS, PESO, ESTATURA, FLG_OBSERVACAO, DESCEXCLI, CONDUTA)
SELECT 2, N.NFICHA, CURRENT_DATE - MINVALUE(N.DIAS, EXTRACT(DAY FROM CURRENT_DATE) - 1), N.HORA, N.NMATRICULA, N.IDADE,
  '003', '01', N.ESPEC, N.MEDICO, 2, 'S', 'S', 'S', N.PESO, N.ESTATURA, 'N', N.DESCEXCLI, N.CONDUTA
FROM (
  SELECT 2347 AS NFICHA, 2 AS DIAS, CAST('09:30' AS VARCHAR(8)) AS HORA, 129 AS NMATRICULA, 33 AS IDADE,
    '001' AS ESPEC, '0000001' AS MEDICO, CAST(72.4 AS NUMERIC(9,3)) AS PESO, CAST(1.68 AS NUMERIC(9,2)) AS ESTATURA,
    CAST('Úlcera genital indolor; VDRL reagente.' AS VARCHAR(200)) AS DESCEXCLI,
    CAST('Penicilina benzatina; parceiro convocado; apoio da equipe multiprofissional.' AS VARCHAR(200)) AS CONDUTA
  FROM RDB$DATABASE
  UNION ALL SELECT 2348, 3, '10:40', 115, 66, '001', '0000001', 88, 1.75,
    'Hipertenso, PA 150x95, em uso de losartana e hidroclorotiazida.', 'Mantidos os medicamentos; encaminhado à cardiologia.'
    FROM RDB$DATABASE
  UNION ALL SELECT 2349, 4, '15:20', 107, 31, '002', '0000002', 61, 1.62,
    'Disúria e polaciúria há três dias; terceiro episódio no ano.', 'Antibiótico por sete dias; encaminhada à urologia.'
    FROM RDB$DATABASE
) N;

INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, CD_CID, FLG_PROB_DST, ESUS_S_SIFILIS,
  ESUS_A_SIFILIS, ESUS_S_HIV, ESUS_NASF_DIAGNOST, FLG_COND_AGE_NASF, FLG_COND_RET_AGENDADO, ESUS_FLG_VACINA_OK)
VALUES (2, 2347, '1', 'A', 'A53.9', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S');
INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, CD_CIAP1, CD_CID, FLG_PROB_HIPERTENSAO,
  ESUS_S_CREATINI, ESUS_S_ELETROCA, FLG_ENCA_ESPEC, FLG_COND_RET_CONTINUA)
VALUES (2, 2348, '1', 'P', 2, 'I10', 'S', 'S', 'S', 'S', 'S');
INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, CD_CID, ESUS_S_EAS, ESUS_S_UROCULTU,
  FLG_ENCA_ESPEC, FLG_COND_RET_AGENDADO)
VALUES (2, 2349, '1', 'C', 'N39.0', 'S', 'S', 'S', 'S');

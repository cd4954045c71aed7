-- Procedures of this month's attendances at the family-health unit for the e-SUS
-- individual procedure export: Dr. Marina's dressing and stitch removal with a
-- pressure measurement; a simplified attendance listened to, with a capillary
-- glucose test entered twice and a code the sheet already covers; a triage
-- attendance whose injection the nurse gave (her name, team and occupation go out);
-- an incomplete sheet; one already sent. The consolidated entries of the two
-- professionals are the production sheet's own demo rows. Dated between the first
-- of the month and today, so the hub's default period finds them.
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_CARATER_ATEND, CD_ESPEC,
  CD_MEDICO, CD_MEDICO_POS, CD_ESPEC_POS, CD_USUARIO, FLG_TRIAGEM, POSCONSULTA, FLG_ESUS, DESCEXCLI, CONDUTA)
SELECT 2, N.NFICHA, CURRENT_DATE - MINVALUE(N.DIAS, EXTRACT(DAY FROM CURRENT_DATE) - 1), N.HORA, N.NMATRICULA, N.IDADE,
  N.TIPO, '01', '001', '0000001', N.POS, N.ESPEC_POS, 2, 'S', 'S', N.ESUS, N.DESCEXCLI, N.CONDUTA
FROM (
  SELECT 2481 AS NFICHA, 1 AS DIAS, CAST('08:50' AS VARCHAR(8)) AS HORA, 133 AS NMATRICULA, 36 AS IDADE,
    CAST('003' AS VARCHAR(3)) AS TIPO, CAST(NULL AS VARCHAR(7)) AS POS, CAST(NULL AS VARCHAR(3)) AS ESPEC_POS,
    CAST('S' AS CHAR(1)) AS ESUS, CAST('Corte no antebraço suturado há 8 dias.' AS VARCHAR(200)) AS DESCEXCLI,
    CAST('Retirada dos pontos e curativo.' AS VARCHAR(200)) AS CONDUTA
  FROM RDB$DATABASE
  UNION ALL SELECT 2482, 2, '10:20', 114, 69, '012', NULL, NULL, 'S', 'Diabetes, controle da glicemia.',
    'Glicemia capilar repetida após o lanche.' FROM RDB$DATABASE
  UNION ALL SELECT 2483, 3, '15:40', 109, 57, '013', '0000002', '002', 'S', 'Dor lombar aguda na triagem.',
    'Analgésico intramuscular aplicado pela enfermagem.' FROM RDB$DATABASE
  UNION ALL SELECT 2484, 1, '11:10', 123, 53, '003', NULL, NULL, 'N', 'Lesão de pele a esclarecer.', NULL
    FROM RDB$DATABASE
  UNION ALL SELECT 2485, 4, '09:15', 105, 21, '003', NULL, NULL, 'S', 'Otalgia.', 'Retirada de cerume.'
    FROM RDB$DATABASE
) N;

INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, CD_CIAP1, FAI_P_CURAESPE,
  FAI_P_RETPONTO, CD_PROCED1)
VALUES (2, 2481, '1', 'A', 1, 'S', 'S', '0301100039');
INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, CD_CIAP1, FLG_FP_ESCUTA, CD_PROCED1,
  CD_PROCED2, CD_PROCED3)
VALUES (2, 2482, '1', 'E', 3, 'S', '0214010015', '0214010066', '0214010015');
INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, FAI_P_AMINTRAM)
VALUES (2, 2483, '1', 'E', 'S');
INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, FAI_P_EXERESE)
VALUES (2, 2484, '1', 'A', 'S');
INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, FAI_P_RETCERUM)
VALUES (2, 2485, '1', 'A', 'S');

-- Rodrigo's earwax removal went in the last batch of procedures.
INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA2, HORA2)
VALUES (2, 2485, CURRENT_DATE - MINVALUE(2, EXTRACT(DAY FROM CURRENT_DATE) - 1), '16:30');

-- Dental attendances of this month at the family-health unit for the e-SUS dental
-- export, by Dr. Camila on her visits from downtown (no posting here, so no team): a
-- pregnant woman's first booked consultation (return scheduled and a referral to
-- endodontics, brush and paste, pulp access above the 32 teeth a sheet may carry,
-- its first-consultation row and a row without quantity); a young man's urgency
-- for an abscess (drainage above its one per session, concluded); a same-day return
-- with scaling above the six sextants, floss and discharge; a booked maintenance with
-- a prosthesis referral; a sheet whose e-SUS entry was never made; an absence, an
-- incomplete sheet and one already sent. Dated between the first of the month and
-- today, so the hub's default period finds them.
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_CARATER_ATEND, CD_ESPEC,
  CD_MEDICO, CD_USUARIO, FLG_TRIAGEM, POSCONSULTA, FLG_ESUS, CD_MOTIVO_FALTA, DESCEXCLI, CONDUTA)
SELECT 2, N.NFICHA, CURRENT_DATE - MINVALUE(N.DIAS, EXTRACT(DAY FROM CURRENT_DATE) - 1), N.HORA, N.NMATRICULA, N.IDADE,
  '020', '01', '005', '0000006', 23, 'N', 'S', N.ESUS, N.FALTA, N.DESCEXCLI, N.CONDUTA
FROM (
  SELECT 2330 AS NFICHA, 1 AS DIAS, CAST('08:00' AS VARCHAR(8)) AS HORA, 133 AS NMATRICULA, 36 AS IDADE,
    CAST('S' AS CHAR(1)) AS ESUS, CAST(NULL AS INTEGER) AS FALTA,
    CAST('Gestante, 24 semanas. Cárie profunda no 46, sangramento gengival.' AS VARCHAR(200)) AS DESCEXCLI,
    CAST('Acesso à polpa e medicação; encaminhada à endodontia.' AS VARCHAR(200)) AS CONDUTA
  FROM RDB$DATABASE
  UNION ALL SELECT 2331, 2, '21:40', 105, 21, 'S', NULL, 'Dor intensa e edema na região do 38.',
    'Drenagem do abcesso e antibiótico.' FROM RDB$DATABASE
  UNION ALL SELECT 2332, 3, '14:30', 122, 30, 'X', NULL, 'Cálculo supragengival generalizado.',
    'Raspagem dos seis sextantes; alta do episódio.' FROM RDB$DATABASE
  UNION ALL SELECT 2333, 4, '10:15', 135, 45, 'S', NULL, 'Manutenção; falta do 36.',
    'Restaurações posteriores; encaminhado à prótese.' FROM RDB$DATABASE
  UNION ALL SELECT 2334, 2, '16:00', 108, 34, 'S', NULL, 'Orientação de higiene bucal.', NULL FROM RDB$DATABASE
  UNION ALL SELECT 2335, 1, '09:00', 117, 27, 'S', 1, NULL, NULL FROM RDB$DATABASE
  UNION ALL SELECT 2336, 1, '11:00', 126, 33, 'N', NULL, 'Sensibilidade ao frio.', NULL FROM RDB$DATABASE
  UNION ALL SELECT 2337, 3, '08:40', 140, 48, 'S', NULL, 'Profilaxia.', NULL FROM RDB$DATABASE
) N;

INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, FLG_TIPO_CONSULTA_ODONTO,
  ESUS_PAC_GESTANTE, ESUS_PAC_ESPECIAL, FLG_COND_AGEN_RET, FLG_ENCA_ENDODONT, ESUS_FN_ESCOVA, ESUS_FN_CREME,
  FAO_Q_ACESSO, FAO_Q_HIGBUCAL, FAO_Q_PERIAPICA)
VALUES (2, 2330, '1', 'A', 'P', 'S', 'N', 'S', 'S', 'S', 'S', 40, 1, 1);
INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED, QTD_PROCED) VALUES (2, 2330, '0301010153', 1);
INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED, QTD_PROCED) VALUES (2, 2330, '0307030040', NULL);
INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, FLG_TIPO_CONSULTA_ODONTO,
  ESUS_PAC_ESPECIAL, FLG_COND_TRAT_CONC, FLG_VB_ABCESSO, FAO_Q_DRENABCE, FAO_Q_PERIAPICA)
VALUES (2, 2331, '1', 'U', 'P', 'N', 'S', 'S', 2, 1);
INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, FLG_TIPO_CONSULTA_ODONTO,
  ESUS_PAC_ESPECIAL, FLG_COND_ALTA, ESUS_FN_FIO, FAO_Q_RASPSUPR, FAO_Q_EVIDPLAC)
VALUES (2, 2332, '1', 'C', 'R', 'S', 'S', 'S', 10, 1);
INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, FLG_TIPO_CONSULTA_ODONTO,
  FLG_COND_AGE_AB, FLG_ENCA_PROTESE, FLG_VB_OUTRO, FAO_Q_RESTPOST, FAO_Q_FLUOR)
VALUES (2, 2333, '1', 'A', 'M', 'S', 'S', 'S', 2, 3);
INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, FLG_TIPO_CONSULTA_ODONTO,
  FLG_COND_AGEN_RET)
VALUES (2, 2336, '1', 'A', 'R', 'S');
INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, FLG_TIPO_CONSULTA_ODONTO,
  FLG_COND_TRAT_CONC, FAO_Q_PROFILAX)
VALUES (2, 2337, '1', 'A', 'M', 'S', 1);

-- Camila Santos Marques's sheet went in the last batch.
INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1)
VALUES (2, 2337, CURRENT_DATE - MINVALUE(2, EXTRACT(DAY FROM CURRENT_DATE) - 1), '17:20');

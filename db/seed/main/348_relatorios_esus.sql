-- Procedures of the e-SUS complement at the downtown unit for its reports: two
-- procedure sheets of this month by Dr.ª Marina, one with a pressure measurement in a
-- slot, a spontaneous-demand listening, a special dressing and stitches removed, the
-- other with a glucose test in a slot and a pregnancy test, both already sent (their
-- attendance and procedure records); and the unit's first consolidated sheet of the
-- month (pressure, weight, height, glucose), sent the next day. The family-health
-- unit's own sheets and marks come from the exporters' files.
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_TIPOFICHA, CD_CARATER_ATEND, CD_ESPEC,
  CD_MEDICO, CD_USUARIO, FLG_TRIAGEM, POSCONSULTA, FLG_ESUS)
VALUES (1, 8471, CURRENT_DATE - 9, '09:20', 116, '005', '01', '001', '0000001', 2, 'N', 'S', 'S');
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_TIPOFICHA, CD_CARATER_ATEND, CD_ESPEC,
  CD_MEDICO, CD_USUARIO, FLG_TRIAGEM, POSCONSULTA, FLG_ESUS)
VALUES (1, 8472, CURRENT_DATE - 6, '10:40', 117, '005', '01', '001', '0000001', 2, 'N', 'S', 'S');
INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, CD_PROCED1, FLG_FP_ESCUTA, FAI_P_CURAESPE,
  FAI_P_RETPONTO)
VALUES (1, 8471, '1', '0301100039', 'S', 'S', 'S');
INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, CD_PROCED1, FAI_P_TRGRAVID)
VALUES (1, 8472, '1', '0214010015', 'S');
INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1, DATA2, HORA2)
VALUES (1, 8471, CURRENT_DATE - 8, '17:05', CURRENT_DATE - 8, '17:05');
INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1, DATA2, HORA2)
VALUES (1, 8472, CURRENT_DATE - 5, '17:10', CURRENT_DATE - 5, '17:10');

INSERT INTO PRODUCAO_ESUS (CD_UNIDADE, NPRODUCAO, DATA, CD_MEDICO, CD_ESPEC, FP_Q_AFPA, FP_Q_AFPESO, FP_Q_AFALTURA,
  FP_Q_GLICEMIA, DATA_ENVIO, HORA_ENVIO)
VALUES (1, 1, CURRENT_DATE - 7, '0000002', '002', 14, 9, 9, 5, CURRENT_DATE - 6, '08:30');
UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('PRODUCAO_ESUS-0000001', 1) MATCHING (TABELA);

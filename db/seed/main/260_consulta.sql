-- The clinical consultation's demo data at the family-health unit (2). The unit's
-- billing settings of the consultation (FAT_CONSULTAS) are left at their defaults.

-- The patient waiting for a consultation (sheet 4): her alerts and risk factors.
UPDATE CADSOCIAL SET ALERTA = 'Alérgica a dipirona.', ALERTA_RESTRITO = 'Acompanhamento psicológico em curso.',
  ALERTA_RISCO = 'BAIXO', PSICOTROPICO = 'T' WHERE NMATRICULA = 6;

-- João's first sheet was a consultation concluded in the consulting room: his
-- return (sheet 8) shows it as its origin and the history buttons of the sections.
UPDATE FICHAATENDIMENTO SET FLG_CONSULTORIO = 'S', HR_ABRIU_CONSULTA = '2025-03-10 08:12:00',
  HR_CONCLUIU_CONSULTA = '2025-03-10 08:31:00', CD_MEDICO_POS = '0000001', CD_ESPEC_POS = '001'
  WHERE CD_UNIDADE = 2 AND NFICHA = 1;

-- The professional's default health-plan procedures: the office visit in the day
-- (07:00 to 19:00, not on holidays or Sundays) and the night one (19:00 to 07:00,
-- holidays and Sundays too).
INSERT INTO PREG_HORARIO (ID_PROCED, HR_INI, HR_FIM, FLG_FERIADO, FLG_DOMINGO) VALUES (2, '07:00', '19:00', 'N', 'N');
INSERT INTO PREG_HORARIO (ID_PROCED, HR_INI, HR_FIM, FLG_FERIADO, FLG_DOMINGO) VALUES (3, '19:00', '07:00', 'S', 'S');
INSERT INTO MEDICO_PROCED_CONVENIO (CD_MEDICO, CD_PROCED, CD_CONVENIO, VALOR, ID_PROCED, CD_UNIDADE, CD_ESPEC)
VALUES ('0000001', '10101012', 2, 92.00, 2, 2, '001');
INSERT INTO MEDICO_PROCED_CONVENIO (CD_MEDICO, CD_PROCED, CD_CONVENIO, VALOR, ID_PROCED, CD_UNIDADE, CD_ESPEC)
VALUES ('0000001', '00010014', 2, 110.00, 3, 2, '001');

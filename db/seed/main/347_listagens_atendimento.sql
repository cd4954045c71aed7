-- The lines of the night shift's other attendances for the attendance listings: a blood
-- count and a capillary glycaemia on the first, a blood pressure on the weekend's.
INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED, QTD) VALUES (34701, 1, 31, '0202020380', 1);
INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED, QTD) VALUES (34702, 1, 31, '0214010015', 1);
INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED, QTD) VALUES (34703, 1, 32, '0301100039', 1);

-- Procedures that may be recorded from a consultation: the checks of the nursing
-- and medical consultations of primary care.
INSERT INTO PO (CD_PROCED, CD_PROCED_ORIGEM, TIPO) VALUES ('0301100039', '0301010064', 'A');
INSERT INTO PO (CD_PROCED, CD_PROCED_ORIGEM, TIPO) VALUES ('0214010015', '0301010064', 'A');
INSERT INTO PO (CD_PROCED, CD_PROCED_ORIGEM, TIPO) VALUES ('0301100039', '0301010030', 'A');

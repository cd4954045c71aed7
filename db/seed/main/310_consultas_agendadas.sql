-- The demo municipality books consultations at the start hours of the day's blocks
-- and opens the encounter sheet of an appointment when it is saved (which also lets
-- the staff mark attendance and absence on the day's list).
UPDATE DADOSMUNICIPIOS SET FLAG_AGENDA_TIPO_HORA = '1', FLAG_AGENDA_FA = 'S' WHERE CONT = 1;

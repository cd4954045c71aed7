-- A sheet whose signed documents were mailed to the patient.
ALTER TABLE FICHAATENDIMENTO ADD FLG_EMAIL CHAR(1);

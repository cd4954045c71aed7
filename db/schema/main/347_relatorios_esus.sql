-- The home-attendance complement's post-death care flag, counted by the e-SUS
-- procedures report with the other procedure flags.
ALTER TABLE FICHAATENDIMENTO_ESUS ADD FLG_AD_PROC_POBITO CHAR(1);

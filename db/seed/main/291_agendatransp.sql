-- The booking counter starts past the demo's bookings.
UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('AGENDATRANSP', 1) MATCHING (TABELA);

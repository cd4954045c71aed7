-- The vaccination control lists a period of every unit (its box "Somente unidade atual"
-- cleared): the doses by their date alone.
CREATE INDEX IX_VACINA_DATA ON VACINA (DATA);

-- Where a document type is offered: 'P' the patient's documents, 'F' the
-- pharmacy's; empty for every screen.
ALTER TABLE TIPO_ANEXO ADD FLAG_ORIGEM CHAR(1);

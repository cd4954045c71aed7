-- The reception desk of the demo: every sheet type shows at the reception (the
-- sheets of today at UBS CENTRO and the appointments of today fill its lists), the
-- morning and afternoon shifts, and the tickets unit 2 handed out so far today.
UPDATE TIPOFICHA SET FLG_MOSTRAR_RECEPCAO = 'S';
INSERT INTO TURNO (CD_TURNO, DESCRICAO, HORAINI, HORAFIM) VALUES (2201, 'MANHÃ', '07:00', '12:59');
INSERT INTO TURNO (CD_TURNO, DESCRICAO, HORAINI, HORAFIM) VALUES (2202, 'TARDE', '13:00', '18:59');
INSERT INTO PAINEL_SENHA (PARAMETRO, SENHA)
VALUES ('2-' || EXTRACT(YEAR FROM CURRENT_DATE) || LPAD(EXTRACT(MONTH FROM CURRENT_DATE), 2, '0')
        || LPAD(EXTRACT(DAY FROM CURRENT_DATE), 2, '0'), 12);

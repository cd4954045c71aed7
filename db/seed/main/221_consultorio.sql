-- The triage queue of the demo lists every sheet type.
UPDATE TIPOFICHA SET FLG_MOSTRAR_TRIAGEM = 'S';

-- Package pkg_parametro_balanca_item: scale items of the workstations.

-- Records the serial port where the indicator of a scale item answered, so the next load of the
-- workstation's parameters opens it. Changes nothing but that port.
CREATE FUNCTION pkg_parametro_balanca_item.setar_porta_serial_balanca(p_id_item numeric, p_porta varchar)
  RETURNS void
  LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF p_porta IS NULL OR btrim(p_porta) = '' THEN
    RAISE EXCEPTION 'Porta serial não informada!';
  END IF;
  UPDATE tervo_pcp.parametro_balanca_item
     SET porta = btrim(p_porta)
   WHERE id_parametro_balanca_item = p_id_item;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Item de balança % não cadastrado!', p_id_item;
  END IF;
END
$$;

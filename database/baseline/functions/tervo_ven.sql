-- Stand-alone routines of the sales schema.

-- The numbers of the load tickets linked to a weighing, ascending, as one text ("5001, 5004").
-- Empty (null) when no ticket is linked.
CREATE FUNCTION tervo_ven.concatena_romaneio(p_id_pesagem numeric) RETURNS text
  LANGUAGE sql STABLE
  SET search_path = pg_catalog, pg_temp
AS $$
  SELECT string_agg(r.sequencial_romaneio::text, ', ' ORDER BY r.sequencial_romaneio)
    FROM tervo_ven.romaneio r
   WHERE r.id_pesagem = p_id_pesagem::bigint
$$;

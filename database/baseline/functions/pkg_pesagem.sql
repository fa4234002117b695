-- Package pkg_pesagem: what the load tickets of a weighing say about its truck.
--
-- The tickets of a weighing are its master tickets (ID_PESAGEM = the weighing, no master of
-- their own) and the child tickets of those masters, as in the expedited-weight query of the
-- weighing screens. The list calls both functions once per row, so each reads only the rows of
-- one weighing through the indexes on ID_PESAGEM, SEQUENCIAL_ROMANEIO_MESTRE,
-- PEDIDO.SEQUENCIAL_ROMANEIO and ITEM_PEDIDO.SEQUENCIAL_PEDIDO. Masters (no master of their
-- own) and children (a master of their own) never meet, and each appears once: the two sets are
-- put together as they are, without sorting them to drop duplicates there cannot be. Most of a
-- call's cost is setting up its plan, so the plan is kept to few steps.

-- Vehicle status:
--   'A' Aguardando Pesagem: no tare yet;
--   'L' Liberado para Carregamento: tare taken, no order of the tickets dispatched (also when
--       no ticket is linked yet);
--   'E' Em Carregamento: some orders of the tickets dispatched, others not;
--   'C' Carregamento Concluído: every order of the tickets dispatched.
CREATE FUNCTION pkg_pesagem.status_veiculo(p_id_pesagem numeric, p_tara numeric) RETURNS varchar
  LANGUAGE plpgsql STABLE
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_id bigint := p_id_pesagem;
  v_expedidos integer;
  v_pendentes integer;
BEGIN
  IF coalesce(p_tara, 0) = 0 THEN
    RETURN 'A';
  END IF;

  SELECT count(*) FILTER (WHERE pd.expedido = 1), count(*) FILTER (WHERE pd.expedido IS DISTINCT FROM 1)
    INTO v_expedidos, v_pendentes
    FROM (SELECT r.sequencial_romaneio
            FROM tervo_ven.romaneio r
           WHERE r.id_pesagem = v_id AND r.sequencial_romaneio_mestre IS NULL
          UNION ALL
          SELECT f.sequencial_romaneio
            FROM tervo_ven.romaneio m
            JOIN tervo_ven.romaneio f ON f.sequencial_romaneio_mestre = m.sequencial_romaneio
           WHERE m.id_pesagem = v_id AND m.sequencial_romaneio_mestre IS NULL) t
    JOIN tervo_ven.pedido pd ON pd.sequencial_romaneio = t.sequencial_romaneio;

  IF v_expedidos = 0 THEN
    RETURN 'L';
  ELSIF v_pendentes > 0 THEN
    RETURN 'E';
  END IF;
  RETURN 'C';
END
$$;

-- Loaded weight of the weighing's tickets, kg: per ticket with dispatched goods, the gross weight
-- of the dispatched items of its dispatched orders, plus its hooks times the company's average
-- hook weight and its pallets times the average pallet weight (sales parameters of the ticket's
-- company; missing figures count as 0). Tickets with nothing dispatched add nothing.
CREATE FUNCTION pkg_pesagem.peso_romaneio(p_id_pesagem numeric) RETURNS numeric
  LANGUAGE plpgsql STABLE
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_id bigint := p_id_pesagem;
  v_peso numeric;
BEGIN
  SELECT coalesce(sum(e.peso_itens
                      + coalesce(t.quantidade_gancho, 0) * coalesce(pv.peso_medio_gancho, 0)
                      + coalesce(t.quantidade_pallet, 0) * coalesce(pv.peso_medio_pallet, 0)), 0)
    INTO v_peso
    FROM (SELECT r.sequencial_romaneio, r.codigo_empresa, r.quantidade_gancho, r.quantidade_pallet
            FROM tervo_ven.romaneio r
           WHERE r.id_pesagem = v_id AND r.sequencial_romaneio_mestre IS NULL
          UNION ALL
          SELECT f.sequencial_romaneio, f.codigo_empresa, f.quantidade_gancho, f.quantidade_pallet
            FROM tervo_ven.romaneio m
            JOIN tervo_ven.romaneio f ON f.sequencial_romaneio_mestre = m.sequencial_romaneio
           WHERE m.id_pesagem = v_id AND m.sequencial_romaneio_mestre IS NULL) t
    JOIN LATERAL (SELECT sum(ip.quantidade_peso_bruto) AS peso_itens
                    FROM tervo_ven.pedido pd
                    JOIN tervo_ven.item_pedido ip ON ip.sequencial_pedido = pd.sequencial_pedido
                   WHERE pd.sequencial_romaneio = t.sequencial_romaneio
                     AND pd.expedido = 1 AND ip.expedido = 1
                  HAVING count(*) > 0) e ON true
    -- looked up per ticket: building a hash of the parameters at every call costs more
    LEFT JOIN LATERAL (SELECT p.peso_medio_gancho, p.peso_medio_pallet
                         FROM tervo_ven.parametros p
                        WHERE p.codigo_empresa = t.codigo_empresa
                       OFFSET 0) pv ON true;
  RETURN v_peso;
END
$$;

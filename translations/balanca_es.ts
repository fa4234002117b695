<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>TF_Balanca</name>
    <message>
        <source>Balança</source>
        <translation>Báscula</translation>
    </message>
    <message>
        <source>Relatório de pesagens</source>
        <translation>Informe de pesajes</translation>
    </message>
    <message>
        <source>disponível em breve</source>
        <translation>disponible pronto</translation>
    </message>
    <message>
        <source>É necessário selecionar a Categoria !</source>
        <translation>¡Es necesario seleccionar la Categoría!</translation>
    </message>
    <message>
        <source>Confirma o cancelamento da Pesagem </source>
        <translation>¿Confirma la cancelación del Pesaje </translation>
    </message>
    <message>
        <source>Não foi possível cancelar a Pesagem porque ela já está vinculada ao Romaneio </source>
        <translation>No fue posible cancelar el Pesaje porque ya está vinculado al Romaneo </translation>
    </message>
    <message>
        <source>Não foi possível cancelar a Pesagem porque ela já está vinculada a Recepção de Produtos </source>
        <translation>No fue posible cancelar el Pesaje porque ya está vinculado a la Recepción de Productos </translation>
    </message>
    <message>
        <source>Não foi possível cancelar a Pesagem porque ela já está vinculada a Nota de Saída </source>
        <translation>No fue posible cancelar el Pesaje porque ya está vinculado a la Factura de Salida </translation>
    </message>
    <message>
        <source>, de </source>
        <translation>, de </translation>
    </message>
    <message>
        <source>Operação não Permitida! Já existe uma pesagem aberta para este caminhão!</source>
        <translation>¡Operación no permitida! ¡Ya existe un pesaje abierto para este camión!</translation>
    </message>
    <message>
        <source>Não foi localizado nenhum Romaneio ligado a este caminhão! Verifique se foi digitado a placa do caminhão no Romaneio!</source>
        <translation>¡No se encontró ningún Romaneo vinculado a este camión! ¡Verifique si se digitó la placa del camión en el Romaneo!</translation>
    </message>
    <message>
        <source>Existem pedidos que não foram expedidos! (</source>
        <translation>¡Existen pedidos que no fueron expedidos! (</translation>
    </message>
    <message>
        <source>É necessário justificar a diferença de peso da tara, por favor verifique!</source>
        <translation>¡Es necesario justificar la diferencia de peso de la tara, por favor verifique!</translation>
    </message>
    <message>
        <source>É necessário informar TODOS os campos de classificação de grãos!</source>
        <translation>¡Es necesario informar TODOS los campos de clasificación de granos!</translation>
    </message>
    <message>
        <source>Atenção! A Pesagem não pode ser alterada, romaneio </source>
        <translation>¡Atención! El Pesaje no puede ser modificado, romaneo </translation>
    </message>
    <message>
        <source> já foi faturado.</source>
        <translation> ya fue facturado.</translation>
    </message>
    <message>
        <source>Operação não permitida! O Peso líquido não pode ser menor que zero! Verifique!</source>
        <translation>¡Operación no permitida! ¡El peso neto no puede ser menor que cero! ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! A placa não foi informada corretamente! Por favor verifique</source>
        <translation>¡Atención! ¡La placa no fue informada correctamente! Por favor verifique</translation>
    </message>
    <message>
        <source>Atenção! Obrigatório informar a Entrada do Veículo no Balanção!</source>
        <translation>¡Atención! ¡Es obligatorio informar la Entrada del Vehículo en la Báscula!</translation>
    </message>
    <message>
        <source>Controle de Veículo não cadastrado no Sistema!</source>
        <translation>¡Control de Vehículo no registrado en el Sistema!</translation>
    </message>
</context>
<context>
    <name>TCF_Balanca</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Cabeçalho</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>Liberar Divergência</source>
        <translation>Liberar Divergencia</translation>
    </message>
    <message>
        <source>Imprimir &amp;Ticket</source>
        <translation>Imprimir &amp;Ticket</translation>
    </message>
    <message>
        <source>Imprimir Ticket da Pesagem</source>
        <translation>Imprimir Ticket del Pesaje</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>disponível em breve</source>
        <translation>disponible pronto</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <source>Fechadas</source>
        <translation>Cerradas</translation>
    </message>
    <message>
        <source>Canceladas</source>
        <translation>Canceladas</translation>
    </message>
    <message>
        <source>Nº Pesagem</source>
        <translation>Nº Pesaje</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Peso Bruto (Kg)</source>
        <translation>Peso Bruto (Kg)</translation>
    </message>
    <message>
        <source>Horário Peso</source>
        <translation>Hora Peso</translation>
    </message>
    <message>
        <source>Tara (Kg)</source>
        <translation>Tara (Kg)</translation>
    </message>
    <message>
        <source>Horário</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Líquido (Kg)</source>
        <translation>Neto (Kg)</translation>
    </message>
    <message>
        <source>Saída Pendente</source>
        <translation>Salida Pendiente</translation>
    </message>
    <message>
        <source>Status Veículo</source>
        <translation>Estado Vehículo</translation>
    </message>
    <message>
        <source>Peso Carregado</source>
        <translation>Peso Cargado</translation>
    </message>
    <message>
        <source>Diferença Carga</source>
        <translation>Diferencia Carga</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>Ultima Alteração</source>
        <translation>Última Modificación</translation>
    </message>
    <message>
        <source>Última Alteração</source>
        <translation>Última Modificación</translation>
    </message>
    <message>
        <source>Alteração</source>
        <translation>Modificación</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancelación</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del ordenador local.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Localiza</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>B&amp;usca</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de conferencia</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>CapturaPeso</name>
    <message>
        <source>Arquivo %1 não encontrado! Verifique se o nome do arquivo está correto nas Configurações do Sistema! </source>
        <translation>¡Archivo %1 no encontrado! ¡Verifique si el nombre del archivo está correcto en la Configuración del Sistema! </translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobalBase</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobalCampos</name>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Comienza</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Termina</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de búsqueda:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Comienza con</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Termina con</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Indique una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;!</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de selección</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Inserir critério</source>
        <translation>Insertar criterio</translation>
    </message>
    <message>
        <source>Excluir critério</source>
        <translation>Eliminar criterio</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>¡Fecha inválida!</translation>
    </message>
    <message>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el criterio de selección!</translation>
    </message>
</context>
<context>
    <name>TCF_BalancaDetalhe</name>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Pesagem</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <source>UF/ Placa</source>
        <translation>Estado/ Placa</translation>
    </message>
    <message>
        <source>Entrada Veículo</source>
        <translation>Entrada Vehículo</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Peso líquido</source>
        <translation>Peso neto</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Diferença</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Carga</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Veículo</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>Peso Carregado</source>
        <translation>Peso Cargado</translation>
    </message>
    <message>
        <source>(Romaneio)</source>
        <translation>(Remito)</translation>
    </message>
    <message>
        <source>Justificativa Tara</source>
        <translation>Justificación Tara</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <source>Marca Caminhão</source>
        <translation>Marca Camión</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>C.I.</source>
        <translation>C.I.</translation>
    </message>
    <message>
        <source>Número container</source>
        <translation>Número contenedor</translation>
    </message>
    <message>
        <source>UF / Placa Container</source>
        <translation>Estado / Placa Contenedor</translation>
    </message>
    <message>
        <source>Umidade</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Impureza</source>
        <translation>Impureza</translation>
    </message>
    <message>
        <source>ARD e AVAR</source>
        <translation>ARD y AVAR</translation>
    </message>
    <message>
        <source>Esverdeado</source>
        <translation>Verdoso</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Doc. de Controle</source>
        <translation>Doc. de Control</translation>
    </message>
    <message>
        <source>&amp;Configurar</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>Liberar Divergência</source>
        <translation>Liberar Divergencia</translation>
    </message>
    <message>
        <source>Liberar divergências dos itens da pesagem</source>
        <translation>Liberar divergencias de los ítems del pesaje</translation>
    </message>
    <message>
        <source>Conferência</source>
        <translation>Verificación</translation>
    </message>
    <message>
        <source>Pesagens Controle Saída/Entrada</source>
        <translation>Pesajes Control Salida/Entrada</translation>
    </message>
    <message>
        <source>Peso &amp;Bruto</source>
        <translation>Peso &amp;Bruto</translation>
    </message>
    <message>
        <source>         &amp;Tara</source>
        <translation>         &amp;Tara</translation>
    </message>
    <message>
        <source>&amp;Peso Bruto</source>
        <translation>&amp;Peso Bruto</translation>
    </message>
    <message>
        <source>Ler o peso bruto</source>
        <translation>Leer el peso bruto</translation>
    </message>
    <message>
        <source>         T&amp;ara</source>
        <translation>         T&amp;ara</translation>
    </message>
    <message>
        <source>Ler a tara</source>
        <translation>Leer la tara</translation>
    </message>
</context>
<context>
    <name>TF_BalancaDetalhe</name>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Liberar divergências dos itens da pesagem</source>
        <translation>Liberar divergencias de los ítems del pesaje</translation>
    </message>
    <message>
        <source>Disponível em uma próxima versão</source>
        <translation>Disponible en una próxima versión</translation>
    </message>
    <message>
        <source>Ler o peso bruto</source>
        <translation>Leer el peso bruto</translation>
    </message>
    <message>
        <source>Ler a tara</source>
        <translation>Leer la tara</translation>
    </message>
    <message>
        <source>Estornar Peso Bruto</source>
        <translation>Anular Peso Bruto</translation>
    </message>
    <message>
        <source>Estornar Tara</source>
        <translation>Anular Tara</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida, usuário sem permissão de estorno na Categoria de Pesagem </source>
        <translation>¡Atención! Operación no permitida, usuario sin permiso de anulación en la Categoría de Pesaje </translation>
    </message>
    <message>
        <source>Atenção! A Pesagem não pode ser alterada, romaneio %1 já foi faturado.</source>
        <translation>¡Atención! El Pesaje no puede ser modificado, el remito %1 ya fue facturado.</translation>
    </message>
    <message>
        <source>Atenção! Antes de estornar a Tara é necessário estornar o Peso Bruto</source>
        <translation>¡Atención! Antes de anular la Tara es necesario anular el Peso Bruto</translation>
    </message>
    <message>
        <source>Não é possível conferir o Peso Bruto, pois o mesmo ainda não foi capturado! Verifique! </source>
        <translation>¡No es posible verificar el Peso Bruto, pues aún no fue capturado! ¡Verifique! </translation>
    </message>
    <message>
        <source>Não é possível conferir a Tara pois o Peso Bruto já foi capturado! Verifique! </source>
        <translation>¡No es posible verificar la Tara pues el Peso Bruto ya fue capturado! ¡Verifique! </translation>
    </message>
    <message>
        <source>Não é possível conferir a Tara pois a mesma ainda não foi capturada! Verifique! </source>
        <translation>¡No es posible verificar la Tara pues aún no fue capturada! ¡Verifique! </translation>
    </message>
    <message>
        <source>Configuração da porta disponível em uma próxima versão.</source>
        <translation>Configuración del puerto disponible en una próxima versión.</translation>
    </message>
    <message>
        <source>A tara pesada está menor do que a permitida(%1), deve-se justificar!</source>
        <translation>¡La tara pesada es menor que la permitida(%1), se debe justificar!</translation>
    </message>
    <message>
        <source>A tara pesada está maior do que a permitida(%1), deve-se justificar!</source>
        <translation>¡La tara pesada es mayor que la permitida(%1), se debe justificar!</translation>
    </message>
    <message>
        <source>Veículo encontra-se Inativo no sistema. Verifique!</source>
        <translation>El vehículo está Inactivo en el sistema. ¡Verifique!</translation>
    </message>
    <message>
        <source>Informe a placa!</source>
        <translation>¡Informe la placa!</translation>
    </message>
    <message>
        <source>Controle de Veículo não cadastrado no Sistema!</source>
        <translation>¡Control de Vehículo no registrado en el Sistema!</translation>
    </message>
</context>
</TS>

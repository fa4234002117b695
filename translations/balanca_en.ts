<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TF_Balanca</name>
    <message>
        <source>Balança</source>
        <translation>Weighbridge</translation>
    </message>
    <message>
        <source>Relatório de pesagens</source>
        <translation>Weighing report</translation>
    </message>
    <message>
        <source>disponível em breve</source>
        <translation>available soon</translation>
    </message>
    <message>
        <source>É necessário selecionar a Categoria !</source>
        <translation>The Category must be selected!</translation>
    </message>
    <message>
        <source>Confirma o cancelamento da Pesagem </source>
        <translation>Confirm cancelling Weighing </translation>
    </message>
    <message>
        <source>Não foi possível cancelar a Pesagem porque ela já está vinculada ao Romaneio </source>
        <translation>The Weighing could not be cancelled because it is already linked to Load Ticket </translation>
    </message>
    <message>
        <source>Não foi possível cancelar a Pesagem porque ela já está vinculada a Recepção de Produtos </source>
        <translation>The Weighing could not be cancelled because it is already linked to Product Reception </translation>
    </message>
    <message>
        <source>Não foi possível cancelar a Pesagem porque ela já está vinculada a Nota de Saída </source>
        <translation>The Weighing could not be cancelled because it is already linked to Outgoing Invoice </translation>
    </message>
    <message>
        <source>, de </source>
        <translation>, of </translation>
    </message>
    <message>
        <source>Operação não Permitida! Já existe uma pesagem aberta para este caminhão!</source>
        <translation>Operation not allowed! There is already an open weighing for this truck!</translation>
    </message>
    <message>
        <source>Não foi localizado nenhum Romaneio ligado a este caminhão! Verifique se foi digitado a placa do caminhão no Romaneio!</source>
        <translation>No Load Ticket linked to this truck was found! Check that the truck's plate was typed on the Load Ticket!</translation>
    </message>
    <message>
        <source>Existem pedidos que não foram expedidos! (</source>
        <translation>There are orders not yet dispatched! (</translation>
    </message>
    <message>
        <source>É necessário justificar a diferença de peso da tara, por favor verifique!</source>
        <translation>The tare weight difference must be justified, please check!</translation>
    </message>
    <message>
        <source>É necessário informar TODOS os campos de classificação de grãos!</source>
        <translation>ALL grain classification fields must be filled in!</translation>
    </message>
    <message>
        <source>Atenção! A Pesagem não pode ser alterada, romaneio </source>
        <translation>Attention! The Weighing cannot be changed, load ticket </translation>
    </message>
    <message>
        <source> já foi faturado.</source>
        <translation> has already been invoiced.</translation>
    </message>
    <message>
        <source>Operação não permitida! O Peso líquido não pode ser menor que zero! Verifique!</source>
        <translation>Operation not allowed! The net weight cannot be less than zero! Check!</translation>
    </message>
    <message>
        <source>Atenção! A placa não foi informada corretamente! Por favor verifique</source>
        <translation>Attention! The plate was not entered correctly! Please check</translation>
    </message>
    <message>
        <source>Atenção! Obrigatório informar a Entrada do Veículo no Balanção!</source>
        <translation>Attention! The Vehicle Entry at the weighbridge is required!</translation>
    </message>
    <message>
        <source>Controle de Veículo não cadastrado no Sistema!</source>
        <translation>Vehicle Control not registered in the System!</translation>
    </message>
</context>
<context>
    <name>TCF_Balanca</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Cabeçalho</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Liberar Divergência</source>
        <translation>Release Divergence</translation>
    </message>
    <message>
        <source>Imprimir &amp;Ticket</source>
        <translation>Print &amp;Ticket</translation>
    </message>
    <message>
        <source>Imprimir Ticket da Pesagem</source>
        <translation>Print Weighing Ticket</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>disponível em breve</source>
        <translation>available soon</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Fechadas</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Canceladas</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Nº Pesagem</source>
        <translation>Weighing No.</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Peso Bruto (Kg)</source>
        <translation>Gross (Kg)</translation>
    </message>
    <message>
        <source>Horário Peso</source>
        <translation>Gross Time</translation>
    </message>
    <message>
        <source>Tara (Kg)</source>
        <translation>Tare (Kg)</translation>
    </message>
    <message>
        <source>Horário</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Líquido (Kg)</source>
        <translation>Net (Kg)</translation>
    </message>
    <message>
        <source>Saída Pendente</source>
        <translation>Pending Exit</translation>
    </message>
    <message>
        <source>Status Veículo</source>
        <translation>Vehicle Status</translation>
    </message>
    <message>
        <source>Peso Carregado</source>
        <translation>Loaded Weight</translation>
    </message>
    <message>
        <source>Diferença Carga</source>
        <translation>Load Difference</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Creation</translation>
    </message>
    <message>
        <source>Ultima Alteração</source>
        <translation>Last Change</translation>
    </message>
    <message>
        <source>Última Alteração</source>
        <translation>Last Change</translation>
    </message>
    <message>
        <source>Alteração</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancellation</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server's date/time is very different from this computer's.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Changes the current record</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Locate</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Locates a record</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>CapturaPeso</name>
    <message>
        <source>Arquivo %1 não encontrado! Verifique se o nome do arquivo está correto nas Configurações do Sistema! </source>
        <translation>File %1 not found! Check that the file name is correct in the System Settings! </translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobalBase</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobalCampos</name>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Lo&amp;wer case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ending</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search mode:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose one of the states, &quot;Active&quot; or &quot;Inactive&quot;!</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection criteria</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Inserir critério</source>
        <translation>Insert criterion</translation>
    </message>
    <message>
        <source>Excluir critério</source>
        <translation>Delete criterion</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>Invalid date!</translation>
    </message>
    <message>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Valid format: DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the selection criteria!</translation>
    </message>
</context>
<context>
    <name>TCF_BalancaDetalhe</name>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Pesagem</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <source>UF/ Placa</source>
        <translation>State/ Plate</translation>
    </message>
    <message>
        <source>Entrada Veículo</source>
        <translation>Vehicle Entry</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Peso líquido</source>
        <translation>Net weight</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Diferença</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Carga</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Veículo</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>Peso Carregado</source>
        <translation>Loaded Weight</translation>
    </message>
    <message>
        <source>(Romaneio)</source>
        <translation>(Load Ticket)</translation>
    </message>
    <message>
        <source>Justificativa Tara</source>
        <translation>Tare Justification</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Marca Caminhão</source>
        <translation>Truck Make</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>C.I.</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Número container</source>
        <translation>Container number</translation>
    </message>
    <message>
        <source>UF / Placa Container</source>
        <translation>State / Container Plate</translation>
    </message>
    <message>
        <source>Umidade</source>
        <translation>Moisture</translation>
    </message>
    <message>
        <source>Impureza</source>
        <translation>Impurity</translation>
    </message>
    <message>
        <source>ARD e AVAR</source>
        <translation>ARD and AVAR</translation>
    </message>
    <message>
        <source>Esverdeado</source>
        <translation>Greenish</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Doc. de Controle</source>
        <translation>Control Doc.</translation>
    </message>
    <message>
        <source>&amp;Configurar</source>
        <translation>&amp;Configure</translation>
    </message>
    <message>
        <source>Liberar Divergência</source>
        <translation>Release Divergence</translation>
    </message>
    <message>
        <source>Liberar divergências dos itens da pesagem</source>
        <translation>Release divergences of the weighing items</translation>
    </message>
    <message>
        <source>Conferência</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Pesagens Controle Saída/Entrada</source>
        <translation>Exit/Entry Control Weighings</translation>
    </message>
    <message>
        <source>Peso &amp;Bruto</source>
        <translation>&amp;Gross Weight</translation>
    </message>
    <message>
        <source>         &amp;Tara</source>
        <translation>         &amp;Tare</translation>
    </message>
    <message>
        <source>&amp;Peso Bruto</source>
        <translation>G&amp;ross Weight</translation>
    </message>
    <message>
        <source>Ler o peso bruto</source>
        <translation>Read the gross weight</translation>
    </message>
    <message>
        <source>         T&amp;ara</source>
        <translation>         T&amp;are</translation>
    </message>
    <message>
        <source>Ler a tara</source>
        <translation>Read the tare</translation>
    </message>
</context>
<context>
    <name>TF_BalancaDetalhe</name>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Liberar divergências dos itens da pesagem</source>
        <translation>Release divergences of the weighing items</translation>
    </message>
    <message>
        <source>Disponível em uma próxima versão</source>
        <translation>Available in a coming version</translation>
    </message>
    <message>
        <source>Ler o peso bruto</source>
        <translation>Read the gross weight</translation>
    </message>
    <message>
        <source>Ler a tara</source>
        <translation>Read the tare</translation>
    </message>
    <message>
        <source>Estornar Peso Bruto</source>
        <translation>Reverse Gross Weight</translation>
    </message>
    <message>
        <source>Estornar Tara</source>
        <translation>Reverse Tare</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida, usuário sem permissão de estorno na Categoria de Pesagem </source>
        <translation>Attention! Operation not allowed, user without reversal permission in Weighing Category </translation>
    </message>
    <message>
        <source>Atenção! A Pesagem não pode ser alterada, romaneio %1 já foi faturado.</source>
        <translation>Attention! The Weighing cannot be changed, load ticket %1 has already been invoiced.</translation>
    </message>
    <message>
        <source>Atenção! Antes de estornar a Tara é necessário estornar o Peso Bruto</source>
        <translation>Attention! Before reversing the Tare the Gross Weight must be reversed</translation>
    </message>
    <message>
        <source>Não é possível conferir o Peso Bruto, pois o mesmo ainda não foi capturado! Verifique! </source>
        <translation>The Gross Weight cannot be checked, as it has not been captured yet! Please check! </translation>
    </message>
    <message>
        <source>Não é possível conferir a Tara pois o Peso Bruto já foi capturado! Verifique! </source>
        <translation>The Tare cannot be checked as the Gross Weight has already been captured! Please check! </translation>
    </message>
    <message>
        <source>Não é possível conferir a Tara pois a mesma ainda não foi capturada! Verifique! </source>
        <translation>The Tare cannot be checked as it has not been captured yet! Please check! </translation>
    </message>
    <message>
        <source>Configuração da porta disponível em uma próxima versão.</source>
        <translation>Port set-up available in a coming version.</translation>
    </message>
    <message>
        <source>A tara pesada está menor do que a permitida(%1), deve-se justificar!</source>
        <translation>The weighed tare is lower than allowed(%1), a justification is required!</translation>
    </message>
    <message>
        <source>A tara pesada está maior do que a permitida(%1), deve-se justificar!</source>
        <translation>The weighed tare is higher than allowed(%1), a justification is required!</translation>
    </message>
    <message>
        <source>Veículo encontra-se Inativo no sistema. Verifique!</source>
        <translation>The vehicle is Inactive in the system. Please check!</translation>
    </message>
    <message>
        <source>Informe a placa!</source>
        <translation>Enter the plate!</translation>
    </message>
    <message>
        <source>Controle de Veículo não cadastrado no Sistema!</source>
        <translation>Vehicle Control not registered in the System!</translation>
    </message>
</context>
</TS>

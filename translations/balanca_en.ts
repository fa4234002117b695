<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>CapturaPeso</name>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="58"/>
        <source>o dispositivo serial foi desconectado ou parou de responder</source>
        <translation>the serial device was disconnected or stopped responding</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="72"/>
        <source>o indicador encerrou a conexão ou a rede falhou</source>
        <translation>the indicator closed the connection or the network failed</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="91"/>
        <source>o indicador não envia dados há %1 s</source>
        <translation>the indicator has sent no data for %1 s</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="158"/>
        <source>Balança conectada</source>
        <translation>Scale connected</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="160"/>
        <location filename="../scale/CapturaPeso.cpp" line="182"/>
        <source>Sem leitura</source>
        <translation>No reading</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="162"/>
        <source>Conexão perdida</source>
        <translation>Link lost</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="188"/>
        <source>Leitura inválida</source>
        <translation>Invalid reading</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="190"/>
        <source>Sobrecarga</source>
        <translation>Overload</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="192"/>
        <source>Abaixo de zero</source>
        <translation>Below zero</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="657"/>
        <source>Arquivo %1 não encontrado! Verifique se o nome do arquivo está correto nas Configurações do Sistema! </source>
        <translation>File %1 not found! Check that the file name is correct in the System Settings! </translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="702"/>
        <source>Conexão com a balança perdida! O peso não pode ser capturado até a leitura voltar.</source>
        <translation>Link to the scale lost! The weight cannot be captured until readings return.</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="704"/>
        <source>A balança indica sobrecarga! O peso não pode ser capturado.</source>
        <translation>The scale shows overload! The weight cannot be captured.</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="706"/>
        <source>A balança indica peso abaixo de zero! Verifique o zero do indicador e capture novamente.</source>
        <translation>The scale shows a weight below zero! Check the indicator&apos;s zero and capture again.</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="708"/>
        <source>A balança enviou uma leitura inválida! Verifique o indicador e a conexão e capture novamente.</source>
        <translation>The scale sent an invalid reading! Check the indicator and the connection and capture again.</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="710"/>
        <source>Nenhuma leitura recente da balança! Verifique o indicador e a conexão e capture novamente.</source>
        <translation>No recent reading from the scale! Check the indicator and the link and capture again.</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="712"/>
        <source>A balança indica peso negativo (%1)! Verifique o zero do indicador e capture novamente.</source>
        <translation>The scale shows a negative weight (%1)! Check the indicator&apos;s zero and capture again.</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="715"/>
        <source>O peso está em movimento! Aguarde a estabilização da balança e capture novamente.</source>
        <translation>The weight is in motion! Wait for the scale to settle and capture again.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../host/Exports.cpp" line="110"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date/time is very different from this computer&apos;s.</translation>
    </message>
    <message>
        <location filename="../platform/ui/MessageService.cpp" line="35"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../platform/ui/MessageService.cpp" line="36"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../platform/ui/MessageService.cpp" line="37"/>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../platform/ui/MessageService.cpp" line="38"/>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location filename="../platform/export/ExcelTable.cpp" line="52"/>
        <source>Não foi possível gravar o arquivo %1: a pasta não existe.</source>
        <translation>Could not write file %1: the folder does not exist.</translation>
    </message>
    <message>
        <location filename="../platform/export/ExcelTable.cpp" line="54"/>
        <source>Não foi possível gravar o arquivo %1: é uma pasta.</source>
        <translation>Could not write file %1: it is a folder.</translation>
    </message>
    <message>
        <location filename="../platform/export/ExcelTable.cpp" line="59"/>
        <location filename="../platform/export/ExcelTable.cpp" line="65"/>
        <location filename="../platform/export/ExcelTable.cpp" line="76"/>
        <location filename="../platform/export/XlsxWriter.cpp" line="93"/>
        <location filename="../platform/export/XlsxWriter.cpp" line="102"/>
        <location filename="../platform/report/RawPrinter.cpp" line="51"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write file %1: %2</translation>
    </message>
    <message>
        <location filename="../platform/export/XlsxWriter.cpp" line="34"/>
        <location filename="../platform/export/XlsxWriter.cpp" line="39"/>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>Could not write file %1.</translation>
    </message>
    <message>
        <location filename="../platform/export/XlsxWriter.cpp" line="41"/>
        <source>A lista é grande demais para o arquivo %1.</source>
        <translation>The list is too large for file %1.</translation>
    </message>
    <message>
        <location filename="../platform/export/XlsWriter.cpp" line="248"/>
        <source>A lista tem mais linhas ou colunas do que o formato XLS aceita (65.536 linhas, 256 colunas). Exporte em XLSX.</source>
        <translation>The list has more rows or columns than the XLS format allows (65,536 rows, 256 columns). Export as XLSX.</translation>
    </message>
    <message>
        <location filename="../platform/report/RawPrinter.cpp" line="31"/>
        <source>Impressora %1 não respondeu: %2</source>
        <translation>Printer %1 did not respond: %2</translation>
    </message>
    <message>
        <location filename="../platform/report/RawPrinter.cpp" line="36"/>
        <location filename="../platform/report/RawPrinter.cpp" line="41"/>
        <source>Falha ao enviar à impressora %1: %2</source>
        <translation>Failed to send to printer %1: %2</translation>
    </message>
    <message>
        <location filename="../platform/report/RawPrinter.cpp" line="59"/>
        <location filename="../platform/report/RawPrinter.cpp" line="65"/>
        <source>Impressora %1: %2</source>
        <translation>Printer %1: %2</translation>
    </message>
    <message>
        <location filename="../platform/report/RawPrinter.cpp" line="75"/>
        <source>Nenhuma impressora escolhida.</source>
        <translation>No printer chosen.</translation>
    </message>
    <message>
        <location filename="../platform/report/RawPrinter.cpp" line="79"/>
        <source>Endereço de impressora inválido: %1</source>
        <translation>Invalid printer address: %1</translation>
    </message>
    <message>
        <location filename="../framework/U_TERVO_Excel.cpp" line="16"/>
        <source>Exportar dados do grid</source>
        <translation>Export grid data</translation>
    </message>
    <message>
        <location filename="../framework/U_TERVO_Excel.cpp" line="22"/>
        <source>Excel XLSX (*.xlsx *.XLSX)</source>
        <translation>Excel XLSX (*.xlsx *.XLSX)</translation>
    </message>
    <message>
        <location filename="../framework/U_TERVO_Excel.cpp" line="22"/>
        <source>Excel XLS (*.xls *.XLS)</source>
        <translation>Excel XLS (*.xls *.XLS)</translation>
    </message>
    <message>
        <location filename="../framework/U_TERVO_Excel.cpp" line="30"/>
        <source>Arquivo já existe. Deseja substituí-lo?</source>
        <translation>The file already exists. Replace it?</translation>
    </message>
    <message>
        <location filename="../framework/U_TERVO_Excel.cpp" line="49"/>
        <source>Extensão de arquivo não suportada!</source>
        <translation>File extension not supported!</translation>
    </message>
    <message>
        <location filename="../framework/U_TERVO_Excel.cpp" line="56"/>
        <source>Exportação do grid concluída.</source>
        <translation>Grid export finished.</translation>
    </message>
</context>
<context>
    <name>TCF_Balanca</name>
    <message>
        <location filename="../weighing/list/C_Balanca.ui" line="36"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.ui" line="53"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="114"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="116"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="119"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.ui" line="65"/>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.ui" line="77"/>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.ui" line="94"/>
        <source>Cabeçalho</source>
        <translation>Header</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="140"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="141"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="144"/>
        <source>Liberar Divergência</source>
        <translation>Release Divergence</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.ui" line="192"/>
        <source>Imprimir &amp;Ticket</source>
        <translation>Print &amp;Ticket</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="142"/>
        <source>Imprimir Ticket da Pesagem</source>
        <translation>Print Weighing Ticket</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="143"/>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.ui" line="108"/>
        <source>Pendentes</source>
        <translation>Pending</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.ui" line="130"/>
        <source>Fechadas</source>
        <translation>Closed</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.ui" line="152"/>
        <source>Canceladas</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="88"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="97"/>
        <source>Nº Pesagem</source>
        <translation>Weighing No.</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="89"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="98"/>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="85"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="99"/>
        <source>Peso Bruto (Kg)</source>
        <translation>Gross (Kg)</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="86"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="100"/>
        <source>Horário Peso</source>
        <translation>Gross Time</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="87"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="101"/>
        <source>Tara (Kg)</source>
        <translation>Tare (Kg)</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="90"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="102"/>
        <source>Horário</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="68"/>
        <source>Líquido (Kg)</source>
        <translation>Net (Kg)</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="95"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="105"/>
        <source>Saída Pendente</source>
        <translation>Pending Exit</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="91"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="106"/>
        <source>Status Veículo</source>
        <translation>Vehicle Status</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="108"/>
        <source>Peso Carregado</source>
        <translation>Loaded Weight</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="109"/>
        <source>Diferença Carga</source>
        <translation>Load Difference</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="115"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="117"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="120"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="126"/>
        <source>Criação</source>
        <translation>Creation</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="127"/>
        <source>Ultima Alteração</source>
        <translation>Last Change</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="127"/>
        <source>Última Alteração</source>
        <translation>Last Change</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="127"/>
        <source>Alteração</source>
        <translation>Change</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="129"/>
        <source>Cancelamento</source>
        <translation>Cancellation</translation>
    </message>
</context>
<context>
    <name>TCF_BalancaDetalhe</name>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="130"/>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="106"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="145"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="129"/>
        <source>Pesagem</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="113"/>
        <source>UF/ Placa</source>
        <translation>State/ Plate</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="120"/>
        <source>Entrada Veículo</source>
        <translation>Vehicle Entry</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="176"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="214"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="296"/>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="289"/>
        <source>Peso líquido</source>
        <translation>Net weight</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="303"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="403"/>
        <source>Observações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="491"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="550"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="104"/>
        <source>Diferença</source>
        <translation>Difference</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="498"/>
        <source>Carga</source>
        <translation>Load</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="536"/>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="543"/>
        <source>Veículo</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="557"/>
        <source>Peso Carregado</source>
        <translation>Loaded Weight</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="564"/>
        <source>(Romaneio)</source>
        <translation>(Load Ticket)</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="571"/>
        <source>Justificativa Tara</source>
        <translation>Tare Justification</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="630"/>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="637"/>
        <source>Marca Caminhão</source>
        <translation>Truck Make</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="644"/>
        <source>Motorista</source>
        <translation>Driver</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="651"/>
        <source>C.I.</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="658"/>
        <source>Número container</source>
        <translation>Container number</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="665"/>
        <source>UF / Placa Container</source>
        <translation>State / Container Plate</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="690"/>
        <source>Umidade</source>
        <translation>Moisture</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="707"/>
        <source>Impureza</source>
        <translation>Impurity</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="724"/>
        <source>ARD e AVAR</source>
        <translation>ARD and AVAR</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="741"/>
        <source>Esverdeado</source>
        <translation>Greenish</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="700"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="717"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="734"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="751"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="776"/>
        <source>Doc. de Controle</source>
        <translation>Control Doc.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="101"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="102"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="101"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="103"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="102"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="103"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="105"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="104"/>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="112"/>
        <source>Pesagem Saída</source>
        <translation>Exit Weighing</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="113"/>
        <source>Pesagem Entrada</source>
        <translation>Entry Weighing</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="131"/>
        <source>&amp;Configurar</source>
        <translation>&amp;Configure</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="132"/>
        <source>Liberar Divergência</source>
        <translation>Release Divergence</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="133"/>
        <source>Liberar divergências dos itens da pesagem</source>
        <translation>Release divergences of the weighing items</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="313"/>
        <source>Conferência</source>
        <translation>Check</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="789"/>
        <source>Pesagens Controle Saída/Entrada</source>
        <translation>Exit/Entry Control Weighings</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="134"/>
        <source>Inclui Item da Pesagem</source>
        <translation>Add Weighing Item</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="135"/>
        <source>Altera Item da Pesagem</source>
        <translation>Change Weighing Item</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="157"/>
        <source>Peso &amp;Bruto</source>
        <translation>&amp;Gross Weight</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="195"/>
        <source>         &amp;Tara</source>
        <translation>         &amp;Tare</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="328"/>
        <source>&amp;Peso Bruto</source>
        <translation>G&amp;ross Weight</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="325"/>
        <source>Ler o peso bruto</source>
        <translation>Read the gross weight</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="362"/>
        <source>         T&amp;ara</source>
        <translation>         T&amp;are</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="359"/>
        <source>Ler a tara</source>
        <translation>Read the tare</translation>
    </message>
</context>
<context>
    <name>TCF_BalancaRelatorio</name>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="50"/>
        <source>Balança</source>
        <translation>Weighbridge</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="54"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="55"/>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="56"/>
        <source>Categoria:</source>
        <translation>Category:</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="57"/>
        <source>Situação:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="65"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="67"/>
        <source>Nº Pesagem</source>
        <translation>Weighing No.</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="67"/>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="67"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="67"/>
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="68"/>
        <source>Horário</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="68"/>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="68"/>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="69"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="69"/>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>TCF_Login</name>
    <message>
        <location filename="../weighing/release/C_Login.cpp" line="70"/>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Enter the user name and password</translation>
    </message>
    <message>
        <location filename="../weighing/release/C_Login.cpp" line="71"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../weighing/release/C_Login.cpp" line="72"/>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../weighing/release/C_Login.cpp" line="73"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../weighing/release/C_Login.cpp" line="74"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TF_Balanca</name>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="154"/>
        <source>Balança</source>
        <translation>Weighbridge</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="155"/>
        <source>Relatório de pesagens</source>
        <translation>Weighing report</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="164"/>
        <source>ilegível</source>
        <translation>unreadable</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="165"/>
        <source>Versão %1 · SHA-256 %2</source>
        <translation>Version %1 · SHA-256 %2</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="167"/>
        <source> · sem soma de referência do build</source>
        <translation> · no reference checksum from the build</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="168"/>
        <source> · NÃO CONFERE com a soma do build (%1)</source>
        <translation> · DOES NOT MATCH the build checksum (%1)</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="170"/>
        <source>Módulo: %1
SHA-256: %2
Soma do build: %3</source>
        <translation>Module: %1
SHA-256: %2
Build checksum: %3</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="171"/>
        <source>(nenhuma)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="482"/>
        <source>É necessário selecionar a Categoria !</source>
        <translation>The Category must be selected!</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="551"/>
        <source>Confirma o cancelamento da Pesagem </source>
        <translation>Confirm cancelling Weighing </translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="563"/>
        <source>Não foi possível cancelar a Pesagem porque ela já está vinculada ao Romaneio </source>
        <translation>The Weighing could not be cancelled because it is already linked to Load Ticket </translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="567"/>
        <source>Não foi possível cancelar a Pesagem porque ela já está vinculada a Recepção de Produtos </source>
        <translation>The Weighing could not be cancelled because it is already linked to Product Reception </translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="571"/>
        <source>Não foi possível cancelar a Pesagem porque ela já está vinculada a Nota de Saída </source>
        <translation>The Weighing could not be cancelled because it is already linked to Outgoing Invoice </translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="572"/>
        <source>, de </source>
        <translation>, of </translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="220"/>
        <source>Operação não Permitida! Já existe uma pesagem aberta para este caminhão!</source>
        <translation>Operation not allowed! There is already an open weighing for this truck!</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="222"/>
        <source>Não foi localizado nenhum Romaneio ligado a este caminhão! Verifique se foi digitado a placa do caminhão no Romaneio!</source>
        <translation>No Load Ticket linked to this truck was found! Check that the truck&apos;s plate was typed on the Load Ticket!</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="226"/>
        <source>Existem pedidos que não foram expedidos! (</source>
        <translation>There are orders not yet dispatched! (</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="213"/>
        <source>É necessário justificar a diferença de peso da tara, por favor verifique!</source>
        <translation>The tare weight difference must be justified, please check!</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="215"/>
        <source>É necessário informar TODOS os campos de classificação de grãos!</source>
        <translation>ALL grain classification fields must be filled in!</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="217"/>
        <source>Atenção! A Pesagem não pode ser alterada, romaneio </source>
        <translation>Attention! The Weighing cannot be changed, load ticket </translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="217"/>
        <source> já foi faturado.</source>
        <translation> has already been invoiced.</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="228"/>
        <source>Operação não permitida! O Peso líquido não pode ser menor que zero! Verifique!</source>
        <translation>Operation not allowed! The net weight cannot be less than zero! Check!</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="230"/>
        <source>Atenção! A placa não foi informada corretamente! Por favor verifique</source>
        <translation>Attention! The plate was not entered correctly! Please check</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="232"/>
        <source>Atenção! Obrigatório informar a Entrada do Veículo no Balanção!</source>
        <translation>Attention! The Vehicle Entry at the weighbridge is required!</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="245"/>
        <source>Controle de Veículo não cadastrado no Sistema!</source>
        <translation>Vehicle Control not registered in the System!</translation>
    </message>
    <message>
        <location filename="../weighing/list/NotificacaoTara.cpp" line="51"/>
        <source>Email do Remetente não configurado para envio das Divergências de Taras, verifique as configurações no &quot;Notify&quot;!</source>
        <translation>Sender e-mail not configured for sending Tare Divergences, check the settings in &quot;Notify&quot;!</translation>
    </message>
    <message>
        <location filename="../weighing/list/NotificacaoTara.cpp" line="84"/>
        <source>Erro no Envio de Email!</source>
        <translation>Error sending e-mail!</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaTicket.cpp" line="107"/>
        <source>Ticket de Pesagem</source>
        <translation>Weighing Ticket</translation>
    </message>
    <message>
        <location filename="../weighing/list/LiberacaoDivergencia.cpp" line="81"/>
        <source>Diferença de peso maior que o limite permitido</source>
        <translation>Weight difference above the allowed limit</translation>
    </message>
</context>
<context>
    <name>TF_BalancaDetalhe</name>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalhe.cpp" line="60"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="90"/>
        <source>Ler o peso bruto</source>
        <translation>Read the gross weight</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="93"/>
        <source>Ler a tara</source>
        <translation>Read the tare</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="90"/>
        <source>Estornar Peso Bruto</source>
        <translation>Reverse Gross Weight</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalhe.cpp" line="263"/>
        <source>PESAGEM CANCELADA por %1 em %2 — somente consulta</source>
        <translation>WEIGHING CANCELLED by %1 on %2 — view only</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="89"/>
        <source>Estornar &amp;Bruto</source>
        <translation>Reverse &amp;Gross</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="92"/>
        <source>Estornar &amp;Tara</source>
        <translation>Reverse &amp;Tare</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="93"/>
        <source>Estornar Tara</source>
        <translation>Reverse Tare</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="89"/>
        <source>Peso &amp;Bruto</source>
        <translation>&amp;Gross Weight</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="92"/>
        <source>         &amp;Tara</source>
        <translation>         &amp;Tare</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="168"/>
        <source>Estornar o Peso Bruto de %1 kg? O peso será apagado da pesagem.</source>
        <translation>Reverse the gross weight of %1 kg? The weight will be erased from the weighing.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="169"/>
        <source>Estornar a Tara de %1 kg? O peso será apagado da pesagem.</source>
        <translation>Reverse the tare of %1 kg? The weight will be erased from the weighing.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="141"/>
        <source>Atenção! Operação não permitida, usuário sem permissão de estorno na Categoria de Pesagem </source>
        <translation>Attention! Operation not allowed, user without reversal permission in Weighing Category </translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="147"/>
        <source>Atenção! A Pesagem não pode ser alterada, romaneio %1 já foi faturado.</source>
        <translation>Attention! The Weighing cannot be changed, load ticket %1 has already been invoiced.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="150"/>
        <source>Atenção! Antes de estornar a Tara é necessário estornar o Peso Bruto</source>
        <translation>Attention! Before reversing the Tare the Gross Weight must be reversed</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="218"/>
        <source>Não é possível conferir o Peso Bruto, pois o mesmo ainda não foi capturado! Verifique! </source>
        <translation>The Gross Weight cannot be checked, as it has not been captured yet! Please check! </translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="232"/>
        <source>Não é possível conferir a Tara pois o Peso Bruto já foi capturado! Verifique! </source>
        <translation>The Tare cannot be checked as the Gross Weight has already been captured! Please check! </translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="236"/>
        <source>Não é possível conferir a Tara pois a mesma ainda não foi capturada! Verifique! </source>
        <translation>The Tare cannot be checked as it has not been captured yet! Please check! </translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheDivergencias.cpp" line="82"/>
        <source>A tara pesada está menor do que a permitida(%1), deve-se justificar!</source>
        <translation>The weighed tare is lower than allowed(%1), a justification is required!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheDivergencias.cpp" line="85"/>
        <source>A tara pesada está maior do que a permitida(%1), deve-se justificar!</source>
        <translation>The weighed tare is higher than allowed(%1), a justification is required!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheIdentificacao.cpp" line="73"/>
        <source>Veículo encontra-se Inativo no sistema. Verifique!</source>
        <translation>The vehicle is Inactive in the system. Please check!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheIdentificacao.cpp" line="84"/>
        <source>Informe a placa!</source>
        <translation>Enter the plate!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheIdentificacao.cpp" line="90"/>
        <source>Nenhuma entrada de veículo em aberto para a placa %1.</source>
        <translation>No open vehicle entry for plate %1.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheIdentificacao.cpp" line="119"/>
        <source>Controle de Veículo não cadastrado no Sistema!</source>
        <translation>Vehicle Control not registered in the System!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheItens.cpp" line="84"/>
        <source>É Necessário informar a tara!</source>
        <translation>The tare must be entered!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheItens.cpp" line="86"/>
        <source>Atenção! Possui um registro de saída sem o peso de Entrada!</source>
        <translation>Attention! There is an exit record without its Entry weight!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheItens.cpp" line="88"/>
        <source>Atenção! É necessário justificar o ultimo registro divergente!</source>
        <translation>Attention! The last divergent record must be justified!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheItens.cpp" line="154"/>
        <source>Atenção! O peso de Saída não pode ser menor que a Tara</source>
        <translation>Attention! The Exit weight cannot be less than the Tare</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheItens.cpp" line="158"/>
        <source>Atenção! É Necessário informar a Data Entrada!</source>
        <translation>Attention! The Entry Date must be entered!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheItens.cpp" line="160"/>
        <source>Atenção! É Necessário informar a Data Saída!</source>
        <translation>Attention! The Exit Date must be entered!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheItens.cpp" line="190"/>
        <source>Atenção! Para Justificar a Pesagem é Necessário informar o Peso Saída e o Peso Entrada!</source>
        <translation>Attention! To Justify the Weighing the Exit Weight and the Entry Weight must be entered!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheItens.cpp" line="192"/>
        <source>Atenção! Não possui divergência de pesos para justificar!</source>
        <translation>Attention! There is no weight divergence to justify!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheItens.cpp" line="194"/>
        <source>Atenção! Registro já Justificado!</source>
        <translation>Attention! Record already Justified!</translation>
    </message>
</context>
<context>
    <name>TF_BalancaDetalheItem</name>
    <message>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="8"/>
        <source>Pesagem</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="10"/>
        <source>UF/ Placa</source>
        <translation>State/ Plate</translation>
    </message>
    <message>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="16"/>
        <source>Pesagem Saída</source>
        <translation>Exit Weighing</translation>
    </message>
    <message>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="17"/>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="26"/>
        <source>Peso &amp;Bruto</source>
        <translation>&amp;Gross Weight</translation>
    </message>
    <message>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="17"/>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="26"/>
        <source>Ler o peso bruto</source>
        <translation>Read the gross weight</translation>
    </message>
    <message>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="19"/>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="28"/>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="37"/>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="21"/>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="30"/>
        <source>Data Peso Bruto</source>
        <translation>Gross Weight Date</translation>
    </message>
    <message>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="25"/>
        <source>Pesagem Entrada</source>
        <translation>Entry Weighing</translation>
    </message>
    <message>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="35"/>
        <source>Diferença</source>
        <translation>Difference</translation>
    </message>
    <message>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="38"/>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="40"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../weighing/items/U_BalancaDetalheItem.cpp" line="87"/>
        <source>Pesagem Controle Saída/Entrada</source>
        <translation>Exit/Entry Control Weighing</translation>
    </message>
    <message>
        <location filename="../weighing/items/U_BalancaDetalheItem.cpp" line="88"/>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
</context>
<context>
    <name>TF_BalancaDetalheItemJustificativa</name>
    <message>
        <location filename="../weighing/release/U_BalancaDetalheItemJustificativa.cpp" line="31"/>
        <source>Justificativa Divergência</source>
        <translation>Divergence Justification</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_BalancaDetalheItemJustificativa.cpp" line="32"/>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_BalancaDetalheItemJustificativa.cpp" line="33"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_BalancaDetalheItemJustificativa.cpp" line="34"/>
        <source>Confirma e Fecha</source>
        <translation>Confirm and close</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_BalancaDetalheItemJustificativa.cpp" line="60"/>
        <source>É necessário informar uma justificativa maior que quinze caracteres!</source>
        <translation>The justification must be longer than fifteen characters!</translation>
    </message>
</context>
<context>
    <name>TF_BalancaDetalheLocalEmbarque</name>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalheLocalEmbarque.ui" line="15"/>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="379"/>
        <source>Bruto &amp;Parcial</source>
        <translation>&amp;Partial Gross</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalheLocalEmbarque.ui" line="34"/>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalheLocalEmbarque.ui" line="47"/>
        <source>Local Carregamento</source>
        <translation>Loading Place</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalheLocalEmbarque.ui" line="57"/>
        <source>1ª Pesagem</source>
        <translation>1st Weighing</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalheLocalEmbarque.ui" line="67"/>
        <source>2ª Pesagem</source>
        <translation>2nd Weighing</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="134"/>
        <source>Pesagem no Local de Embarque</source>
        <translation>Loading-Place Weighing</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="135"/>
        <source>&amp;Liberar Divergência</source>
        <translation>&amp;Release Divergence</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="136"/>
        <source>Ler o peso bruto &quot;Parcial&quot;</source>
        <translation>Read the &quot;Partial&quot; gross weight</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="382"/>
        <source>            &amp;Tara</source>
        <translation>            &amp;Tare</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="376"/>
        <source>   &amp;Bruto Final</source>
        <translation>   &amp;Final Gross</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="139"/>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="263"/>
        <source>&amp;Reabrir Pesagem</source>
        <translation>&amp;Reopen Weighing</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="141"/>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="263"/>
        <source>&amp;Fechar Pesagem</source>
        <translation>&amp;Close Weighing</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="325"/>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="331"/>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="390"/>
        <source>Primeiro deve-se registrar a pesagem da &quot;Tara&quot;.</source>
        <translation>The &quot;Tare&quot; must be weighed first.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="328"/>
        <source>Informe o Local de Carregamento da &quot;2ª Pesagem&quot;.</source>
        <translation>Enter the Loading Place of the &quot;2nd Weighing&quot;.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="334"/>
        <source>Informe o Local de Carregamento da &quot;1ª Pesagem&quot;.</source>
        <translation>Enter the Loading Place of the &quot;1st Weighing&quot;.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="337"/>
        <source>A &quot;1ª Pesagem&quot; e a &quot;2ª Pesagem&quot; não podem ter o mesmo &quot;Local de carregamento&quot;.</source>
        <translation>The &quot;1st Weighing&quot; and the &quot;2nd Weighing&quot; cannot have the same &quot;Loading place&quot;.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="376"/>
        <source>Estornar &amp;Bruto Final</source>
        <translation>Reverse &amp;Final Gross</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="377"/>
        <source>Ler o Peso Bruto Final</source>
        <translation>Read the Final Gross Weight</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="377"/>
        <source>Estornar Peso Bruto Final</source>
        <translation>Reverse Final Gross Weight</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="379"/>
        <source>Estornar Bruto &amp;Parcial</source>
        <translation>Reverse &amp;Partial Gross</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="380"/>
        <source>Ler o Peso Bruto Parcial</source>
        <translation>Read the Partial Gross Weight</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="380"/>
        <source>Estornar Peso Bruto Parcial</source>
        <translation>Reverse Partial Gross Weight</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="382"/>
        <source>Estornar &amp;Tara</source>
        <translation>Reverse &amp;Tare</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="383"/>
        <source>Ler a tara</source>
        <translation>Read the tare</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="383"/>
        <source>Estornar Tara</source>
        <translation>Reverse Tare</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="427"/>
        <source>Atenção! A Pesagem não pode ser alterada, romaneio %1 já foi faturado.</source>
        <translation>Attention! The Weighing cannot be changed, load ticket %1 has already been invoiced.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="430"/>
        <source>Atenção! Antes de estornar a Tara é necessário estornar o Peso Bruto Parcial</source>
        <translation>Attention! Before reversing the Tare the Partial Gross Weight must be reversed</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="432"/>
        <source>Atenção! Antes de estornar a Tara é necessário estornar o Peso Bruto Final</source>
        <translation>Attention! Before reversing the Tare the Final Gross Weight must be reversed</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="434"/>
        <source>Atenção! Antes de estornar o Peso Bruto Parcial é necessário estornar a Tara</source>
        <translation>Attention! Before reversing the Partial Gross Weight the Tare must be reversed</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="435"/>
        <source>Atenção! Antes de estornar o Peso Bruto Final é necessário estornar a Tara</source>
        <translation>Attention! Before reversing the Final Gross Weight the Tare must be reversed</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="438"/>
        <source>Atenção! Operação não permitida, usuário sem permissão de estorno na Categoria de Pesagem </source>
        <translation>Attention! Operation not allowed, user without reversal permission in Weighing Category </translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="447"/>
        <source>Estornar o Peso Bruto Final de %1 kg? O peso será apagado da pesagem.</source>
        <translation>Reverse the final gross weight of %1 kg? The weight will be erased from the weighing.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="448"/>
        <source>Estornar o Peso Bruto Parcial de %1 kg? O peso será apagado da pesagem.</source>
        <translation>Reverse the partial gross weight of %1 kg? The weight will be erased from the weighing.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="449"/>
        <source>Estornar a Tara de %1 kg? O peso será apagado da pesagem.</source>
        <translation>Reverse the tare of %1 kg? The weight will be erased from the weighing.</translation>
    </message>
</context>
<context>
    <name>TF_BalancaRelatorio</name>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="114"/>
        <source>Situação: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="114"/>
        <source>( X ) Pendentes</source>
        <translation>( X ) Pending</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="114"/>
        <source>(   ) Pendentes</source>
        <translation>(   ) Pending</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="115"/>
        <source>        ( X ) Fechadas</source>
        <translation>        ( X ) Closed</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="115"/>
        <source>        (   ) Fechadas</source>
        <translation>        (   ) Closed</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="123"/>
        <source>Empresa: </source>
        <translation>Company: </translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="124"/>
        <source>Data: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="125"/>
        <source>Categoria: </source>
        <translation>Category: </translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <location filename="../framework/C_DetailGrid5.cpp" line="97"/>
        <location filename="../framework/C_DetailGrid5.cpp" line="103"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../framework/C_DetailGrid5.cpp" line="98"/>
        <location filename="../framework/C_DetailGrid5.cpp" line="105"/>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../framework/C_DetailGrid5.cpp" line="99"/>
        <location filename="../framework/C_DetailGrid5.cpp" line="107"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../framework/C_DetailGrid5.cpp" line="100"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../framework/C_DetailGrid5.cpp" line="101"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <location filename="../framework/C_DetailGrid5.cpp" line="102"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../framework/C_DetailGrid5.cpp" line="104"/>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <location filename="../framework/C_DetailGrid5.cpp" line="106"/>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <location filename="../framework/C_DetailGrid5.cpp" line="108"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="133"/>
        <location filename="../framework/C_EntryGrid5.cpp" line="139"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="134"/>
        <location filename="../framework/C_EntryGrid5.cpp" line="141"/>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="135"/>
        <location filename="../framework/C_EntryGrid5.cpp" line="143"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="136"/>
        <location filename="../framework/C_EntryGrid5.cpp" line="149"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="137"/>
        <location filename="../framework/C_EntryGrid5.cpp" line="151"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="138"/>
        <location filename="../framework/C_EntryGrid5.cpp" line="153"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="140"/>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="142"/>
        <source>Altera o registro corrente</source>
        <translation>Changes the current record</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="144"/>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="145"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Locate</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="146"/>
        <location filename="../framework/C_EntryGrid5.cpp" line="148"/>
        <source>Localiza um registro</source>
        <translation>Locates a record</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="147"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="150"/>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="152"/>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="154"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="155"/>
        <source>Limpar Filtro</source>
        <translation>Clear Filter</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="156"/>
        <source>Mostra a lista sem o filtro</source>
        <translation>Shows the list without the filter</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="290"/>
        <source>ou</source>
        <translation>or</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="290"/>
        <location filename="../framework/C_EntryGrid5.cpp" line="295"/>
        <source>e</source>
        <translation>and</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="298"/>
        <source>Filtro ativo: %1</source>
        <translation>Filter on: %1</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <location filename="../host/U_Erro.cpp" line="92"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../host/U_Erro.cpp" line="93"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../host/U_Erro.cpp" line="94"/>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <location filename="../host/U_Erro.cpp" line="95"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../host/U_Erro.cpp" line="142"/>
        <source>Conexão com o banco de dados perdida! Feche o sistema e entre novamente.</source>
        <translation>Connection to the database lost! Close the system and log in again.</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="220"/>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="221"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="222"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="223"/>
        <source>Critério de Seleção</source>
        <translation>Selection criteria</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="224"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="225"/>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="226"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="227"/>
        <source>Inserir critério</source>
        <translation>Insert criterion</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="228"/>
        <source>Excluir critério</source>
        <translation>Delete criterion</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="288"/>
        <source>Data Inválida!</source>
        <translation>Invalid date!</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="288"/>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Valid format: DD/MM/YYYY</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="311"/>
        <source>o campo não está na lista.</source>
        <translation>the field is not in the list.</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="315"/>
        <source>falta o operador.</source>
        <translation>the operator is missing.</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="319"/>
        <source>o operador não é conhecido.</source>
        <translation>the operator is unknown.</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="327"/>
        <source>o valor não é um número.</source>
        <translation>the value is not a number.</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="334"/>
        <source>o valor não é uma lista de números ou textos entre aspas separados por vírgula.</source>
        <translation>the value is not a comma-separated list of numbers or quoted texts.</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="349"/>
        <source>o operador só vale para campos de texto.</source>
        <translation>the operator only applies to text fields.</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="490"/>
        <source>o banco de dados recusou os valores informados.</source>
        <translation>the database refused the values given.</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="493"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the selection criteria!</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="496"/>
        <source>Critério %1 (%2): %3</source>
        <translation>Criterion %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <location filename="../framework/C_Global_Form5.cpp" line="147"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_LoginOrdemCompra</name>
    <message>
        <location filename="../weighing/release/U_LoginOrdemCompra.cpp" line="75"/>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_LoginOrdemCompra.cpp" line="76"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_LoginOrdemCompra.cpp" line="77"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_LoginOrdemCompra.cpp" line="155"/>
        <source>Senha e usuário não combinam !</source>
        <translation>User name and password do not match!</translation>
    </message>
</context>
<context>
    <name>TF_PesagemJustificativaDivergenciaCarregamento</name>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="139"/>
        <source>Justificativa Diferença de Peso</source>
        <translation>Weight Difference Justification</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="140"/>
        <source>Pesagem Caminhão</source>
        <translation>Truck Weighing</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="141"/>
        <source>Peso Carregamento</source>
        <translation>Loading Weight</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="142"/>
        <source>Diferença</source>
        <translation>Difference</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="143"/>
        <source>Limite Maior</source>
        <translation>Upper Limit</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="144"/>
        <source>Limite Menor</source>
        <translation>Lower Limit</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="145"/>
        <source>Justifique a diferença para continuar!</source>
        <translation>Justify the difference to continue!</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="146"/>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="147"/>
        <source>&amp;Gravar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="148"/>
        <source>Gravar Justificativa</source>
        <translation>Save Justification</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="199"/>
        <source>A justificativa deverá conter pelo menos 10 (Dez) caracteres!</source>
        <translation>The justification must have at least 10 (ten) characters!</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="216"/>
        <source>Operação Cancelada! Erro ao gravar justificativa. </source>
        <translation>Operation cancelled! Error saving the justification. </translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="225"/>
        <source>A liberação foi gravada, mas o e-mail de aviso não foi enviado:</source>
        <translation>The release was saved, but the notice e-mail was not sent:</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="272"/>
        <source>Liberação Romaneio </source>
        <translation>Release of Load Ticket </translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="272"/>
        <source> com divergência de peso</source>
        <translation> with weight divergence</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <location filename="../framework/C_PesquisaGlobal.cpp" line="69"/>
        <source>Modo de Pesquisa:</source>
        <translation>Search mode:</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal.cpp" line="70"/>
        <source>Conteúdo</source>
        <translation>Contents</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal.cpp" line="71"/>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal.cpp" line="72"/>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal.cpp" line="73"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal.cpp" line="189"/>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <location filename="../framework/C_PesquisaGlobal2.cpp" line="42"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <location filename="../framework/C_PesquisaGlobal5.cpp" line="49"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal5.cpp" line="131"/>
        <source>Nenhum registro encontrado.</source>
        <translation>No record found.</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <location filename="../framework/C_PesquisaGlobal5Report.cpp" line="169"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal5Report.cpp" line="170"/>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal5Report.cpp" line="171"/>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal5Report.cpp" line="172"/>
        <location filename="../framework/C_PesquisaGlobal5Report.cpp" line="173"/>
        <source>Selecionar Todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal5Report.cpp" line="174"/>
        <location filename="../framework/C_PesquisaGlobal5Report.cpp" line="175"/>
        <source>Desmarcar Todos</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal5Report.cpp" line="176"/>
        <location filename="../framework/C_PesquisaGlobal5Report.cpp" line="177"/>
        <source>Inverter Seleção</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal5Report.cpp" line="335"/>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose one of the states, &quot;Active&quot; or &quot;Inactive&quot;!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobalBase</name>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="164"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="165"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="166"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="167"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="168"/>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="171"/>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="169"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="170"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobalCampos</name>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="222"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="223"/>
        <source>Mi&amp;núsculas</source>
        <translation>Lo&amp;wer case</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="224"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="225"/>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="225"/>
        <source>Iniciado</source>
        <translation>Starting</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="225"/>
        <source>Finalizado</source>
        <translation>Ending</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <location filename="../framework/U_Preview.cpp" line="133"/>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="134"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="135"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="136"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="137"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="138"/>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="139"/>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="140"/>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="141"/>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="142"/>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="143"/>
        <source>Paginação</source>
        <translation>Paging</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="144"/>
        <location filename="../framework/U_Preview.cpp" line="153"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="147"/>
        <source>Largura da Página</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="147"/>
        <source>Página Inteira</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="147"/>
        <source>Tamanho Normal</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="151"/>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="152"/>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="154"/>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="329"/>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="73"/>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="74"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="75"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="76"/>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="129"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="76"/>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="129"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="76"/>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="130"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="76"/>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="130"/>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="77"/>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="131"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="77"/>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="131"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="95"/>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="111"/>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="116"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Inconsistencies List</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="118"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="120"/>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="156"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="159"/>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <location filename="../framework/U_Relatorio_Default5.cpp" line="12"/>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location filename="../framework/U_Relatorio_Default5.cpp" line="20"/>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <location filename="../framework/U_Relatorio_Default5.cpp" line="29"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../framework/U_Relatorio_Default5.cpp" line="32"/>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <location filename="../framework/C_Form5.cpp" line="34"/>
        <location filename="../framework/C_Form5.cpp" line="36"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../framework/C_Form5.cpp" line="35"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>TicketPesagem</name>
    <message>
        <location filename="../weighing/list/TicketPesagem.cpp" line="60"/>
        <source>Ticket de Pesagem</source>
        <translation>Weighing Ticket</translation>
    </message>
</context>
<context>
    <name>VisorPeso</name>
    <message>
        <location filename="../scale/VisorPeso.cpp" line="89"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../scale/VisorPeso.cpp" line="114"/>
        <source>Estável</source>
        <translation>Stable</translation>
    </message>
    <message>
        <location filename="../scale/VisorPeso.cpp" line="116"/>
        <source>Em movimento</source>
        <translation>In motion</translation>
    </message>
    <message>
        <location filename="../scale/VisorPeso.cpp" line="118"/>
        <source>Peso negativo</source>
        <translation>Negative weight</translation>
    </message>
    <message>
        <location filename="../scale/VisorPeso.cpp" line="148"/>
        <source>kg</source>
        <translation>kg</translation>
    </message>
</context>
<context>
    <name>db::Database</name>
    <message>
        <location filename="../platform/db/Database.cpp" line="60"/>
        <location filename="../platform/db/Database.cpp" line="323"/>
        <source>Não há conexão aberta com o banco de dados</source>
        <translation>There is no open connection to the database</translation>
    </message>
    <message>
        <location filename="../platform/db/Database.cpp" line="90"/>
        <source>Sessão recusada: o parâmetro standard_conforming_strings do banco de dados está desligado, e com ele os textos dos comandos não podem ser protegidos. Ligue-o (SET standard_conforming_strings = on) e tente de novo.</source>
        <translation>Session refused: the database parameter standard_conforming_strings is off, and with it the statement texts cannot be protected. Turn it on (SET standard_conforming_strings = on) and try again.</translation>
    </message>
    <message>
        <location filename="../platform/db/Database.cpp" line="127"/>
        <source>Banco de dados &apos;%1&apos; não encontrado</source>
        <translation>Database &apos;%1&apos; not found</translation>
    </message>
    <message>
        <location filename="../platform/db/Database.cpp" line="143"/>
        <source>O identificador recebido não é uma conexão aberta com o banco de dados</source>
        <translation>The handle received is not an open database connection</translation>
    </message>
    <message>
        <location filename="../platform/db/Database.cpp" line="272"/>
        <source>Já há uma transação aberta nesta sessão</source>
        <translation>A transaction is already open in this session</translation>
    </message>
    <message>
        <location filename="../platform/db/Database.cpp" line="485"/>
        <source>A transação foi interrompida por um erro anterior e foi desfeita; nada foi gravado.</source>
        <translation>The transaction was interrupted by an earlier error and was undone; nothing was saved.</translation>
    </message>
    <message>
        <location filename="../platform/db/LostConnection.cpp" line="22"/>
        <source>Conexão com o banco de dados perdida</source>
        <translation>Database connection lost</translation>
    </message>
</context>
<context>
    <name>db::Dialect</name>
    <message>
        <location filename="../platform/db/Dialect.cpp" line="19"/>
        <source>Nome de sequência inválido: %1</source>
        <translation>Invalid sequence name: %1</translation>
    </message>
    <message>
        <location filename="../platform/db/Dialect.cpp" line="43"/>
        <source>Formato inválido: %1</source>
        <translation>Invalid format: %1</translation>
    </message>
</context>
<context>
    <name>db::Field</name>
    <message>
        <location filename="../platform/db/Field.cpp" line="70"/>
        <source>Texto maior que o permitido no campo %1! O campo aceita no máximo %2 caracteres.</source>
        <translation>Text longer than allowed in the field %1! The field accepts at most %2 characters.</translation>
    </message>
    <message>
        <location filename="../platform/db/Field.cpp" line="87"/>
        <source>O campo %1 aceita somente números inteiros!</source>
        <translation>The field %1 accepts whole numbers only!</translation>
    </message>
    <message>
        <location filename="../platform/db/Field.cpp" line="89"/>
        <source>Valor com mais casas decimais que o permitido no campo %1! O campo aceita no máximo %2 casas decimais.</source>
        <translation>Value with more decimal places than allowed in the field %1! The field accepts at most %2 decimal places.</translation>
    </message>
    <message>
        <location filename="../platform/db/Field.cpp" line="95"/>
        <source>Valor numérico maior que o permitido no campo %1! O campo aceita no máximo %2 dígitos inteiros.</source>
        <translation>Numeric value larger than allowed in the field %1! The field accepts at most %2 whole digits.</translation>
    </message>
    <message>
        <location filename="../platform/db/Field.cpp" line="143"/>
        <location filename="../platform/db/Field.cpp" line="187"/>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; is not a valid numeric value</translation>
    </message>
    <message>
        <location filename="../platform/db/Field.cpp" line="153"/>
        <source>&apos;%1&apos; não é uma data válida</source>
        <translation>&apos;%1&apos; is not a valid date</translation>
    </message>
</context>
<context>
    <name>db::OwnTransaction</name>
    <message>
        <location filename="../platform/db/OwnTransaction.h" line="66"/>
        <source>Parte da gravação não foi concluída e tudo foi desfeito; nada foi gravado.</source>
        <translation>Part of the save did not complete and all of it was undone; nothing was saved.</translation>
    </message>
</context>
<context>
    <name>db::Param</name>
    <message>
        <location filename="../platform/db/Param.cpp" line="26"/>
        <source>Parâmetro &apos;%1&apos; não encontrado</source>
        <translation>Parameter &apos;%1&apos; not found</translation>
    </message>
</context>
<context>
    <name>db::Query</name>
    <message>
        <location filename="../platform/db/Query.cpp" line="124"/>
        <source>Operação não permitida em um conjunto de dados fechado</source>
        <translation>Operation not allowed on a closed dataset</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="147"/>
        <source>O comando não retorna registros</source>
        <translation>The statement returns no records</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="335"/>
        <source>Número de valores diferente do número de campos</source>
        <translation>Number of values differs from the number of fields</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="383"/>
        <source>Campo &apos;%1&apos; não encontrado</source>
        <translation>Field &apos;%1&apos; not found</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="414"/>
        <source>O registro não está em modo de edição ou inclusão</source>
        <translation>The record is not in edit or insert mode</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="504"/>
        <location filename="../platform/db/Query.cpp" line="578"/>
        <source>Não é possível modificar um conjunto de dados somente leitura</source>
        <translation>Cannot modify a read-only dataset</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="571"/>
        <source>Não é possível excluir: nenhum registro</source>
        <translation>Cannot delete: no record</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="607"/>
        <source>Há alterações pendentes no cache</source>
        <translation>There are pending changes in the cache</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="631"/>
        <source>Comando de atualização não definido</source>
        <translation>Update statement not defined</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="694"/>
        <source>O registro foi alterado ou excluído por outro usuário desde que foi lido. Atualize a consulta e repita a operação.</source>
        <translation>The record was changed or deleted by another user since it was read. Refresh the query and repeat the operation.</translation>
    </message>
</context>
<context>
    <name>db::SqlText</name>
    <message>
        <location filename="../platform/db/SqlText.cpp" line="115"/>
        <source>Texto sem a conexão que o escaparia: o comando não foi montado</source>
        <translation>Text without the connection that would escape it: the statement was not built</translation>
    </message>
    <message>
        <location filename="../platform/db/SqlText.cpp" line="136"/>
        <location filename="../platform/db/SqlText.cpp" line="196"/>
        <source>Parâmetro &apos;%1&apos; não encontrado</source>
        <translation>Parameter &apos;%1&apos; not found</translation>
    </message>
</context>
<context>
    <name>liberacao</name>
    <message>
        <location filename="../weighing/release/AutorizacaoLiberacao.cpp" line="24"/>
        <source>Usuário sem permissão para Liberar Divergência de Peso!</source>
        <translation>User not allowed to Release Weight Divergence!</translation>
    </message>
</context>
<context>
    <name>report::RawPrinterDialog</name>
    <message>
        <location filename="../platform/report/RawPrinterDialog.cpp" line="17"/>
        <source>Impressora</source>
        <translation>Printer</translation>
    </message>
    <message>
        <location filename="../platform/report/RawPrinterDialog.cpp" line="19"/>
        <source>Imprimir em:</source>
        <translation>Print to:</translation>
    </message>
    <message>
        <location filename="../platform/report/RawPrinterDialog.cpp" line="26"/>
        <source>Fila de impressão, socket://endereço:9100 ou caminho de um arquivo</source>
        <translation>Print queue, socket://address:9100 or a file path</translation>
    </message>
</context>
<context>
    <name>serial::ClientSocket</name>
    <message>
        <location filename="../platform/serial/ClientSocket.cpp" line="25"/>
        <source>Conexão encerrada pelo indicador</source>
        <translation>Connection closed by the indicator</translation>
    </message>
    <message>
        <location filename="../platform/serial/ClientSocket.cpp" line="48"/>
        <source>Nenhum servidor informado</source>
        <translation>No host given</translation>
    </message>
    <message>
        <location filename="../platform/serial/ClientSocket.cpp" line="52"/>
        <source>Porta TCP inválida: %1</source>
        <translation>Invalid TCP port: %1</translation>
    </message>
</context>
<context>
    <name>serial::LinkMessages</name>
    <message>
        <location filename="../platform/serial/LinkMessages.cpp" line="20"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <location filename="../platform/serial/LinkMessages.cpp" line="54"/>
        <source>Porta de Comunicação parametrizada &quot;%1&quot; não existe ou está indisponível.</source>
        <translation>The configured Communication Port &quot;%1&quot; does not exist or is unavailable.</translation>
    </message>
    <message>
        <location filename="../platform/serial/LinkMessages.cpp" line="68"/>
        <source>Não foi possível abrir a porta de comunicação &quot;%1&quot;
%2</source>
        <translation>Could not open the communication port &quot;%1&quot;
%2</translation>
    </message>
    <message>
        <location filename="../platform/serial/LinkMessages.cpp" line="76"/>
        <source>Dispositivo desconhecido.
Entre em contato com o suporte técnico!</source>
        <translation>Unknown device.
Please contact technical support!</translation>
    </message>
    <message>
        <location filename="../platform/serial/LinkMessages.cpp" line="83"/>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>Attention! Scale not found! Check that the Scale is switched on and connected to the Workstation!!</translation>
    </message>
    <message>
        <location filename="../platform/serial/LinkMessages.cpp" line="90"/>
        <source>Conexão com a balança perdida (%1): %2
O peso não pode ser capturado até a leitura voltar. A reconexão é automática.</source>
        <translation>Link to the scale lost (%1): %2
The weight cannot be captured until readings return. Reconnection is automatic.</translation>
    </message>
    <message>
        <location filename="../platform/serial/LinkMessages.cpp" line="95"/>
        <source>Detalhe técnico: %1</source>
        <translation>Technical detail: %1</translation>
    </message>
</context>
<context>
    <name>serial::SerialPort</name>
    <message>
        <location filename="../platform/serial/SerialPort.cpp" line="83"/>
        <source>Nenhuma porta serial informada</source>
        <translation>No serial port given</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialPort.cpp" line="87"/>
        <source>O dispositivo %1 não existe</source>
        <translation>Device %1 does not exist</translation>
    </message>
</context>
<context>
    <name>serial::SerialSettingsDialog</name>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="57"/>
        <source>Configuração da Porta Serial</source>
        <translation>Serial Port Settings</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="79"/>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="79"/>
        <source>Ímpar</source>
        <translation>Odd</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="80"/>
        <source>Par</source>
        <translation>Even</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="80"/>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="81"/>
        <source>Espaço</source>
        <translation>Space</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="88"/>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="89"/>
        <source>Hardware (RTS/CTS)</source>
        <translation>Hardware (RTS/CTS)</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="90"/>
        <source>Software (XON/XOFF)</source>
        <translation>Software (XON/XOFF)</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="96"/>
        <source>Porta:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="97"/>
        <source>Velocidade (bps):</source>
        <translation>Baud rate (bps):</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="98"/>
        <source>Bits de dados:</source>
        <translation>Data bits:</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="99"/>
        <source>Bits de parada:</source>
        <translation>Stop bits:</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="100"/>
        <source>Paridade:</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="101"/>
        <source>Controle de fluxo:</source>
        <translation>Flow control:</translation>
    </message>
</context>
<context>
    <name>widgets::DataDateEdit</name>
    <message>
        <location filename="../platform/widgets/DataDateEdit.cpp" line="158"/>
        <source>Data inválida: %1! Informe a data no formato dd/mm/aaaa.</source>
        <translation>Invalid date: %1! Enter the date as dd/mm/yyyy.</translation>
    </message>
</context>
<context>
    <name>widgets::DataEdit</name>
    <message>
        <location filename="../platform/widgets/DataEdit.cpp" line="62"/>
        <source>Valor de entrada inválido. Use a tecla Esc para abandonar as alterações</source>
        <translation>Invalid input value. Press Esc to abandon the changes</translation>
    </message>
</context>
<context>
    <name>widgets::FieldLink</name>
    <message>
        <location filename="../platform/widgets/FieldLink.cpp" line="79"/>
        <source>O texto do campo %1 tem um caractere que não pode ser gravado (caractere nulo ou inválido, na posição %2). Corrija o texto.</source>
        <translation>The text of the field %1 has a character that cannot be saved (a null or invalid character, at position %2). Correct the text.</translation>
    </message>
</context>
</TS>

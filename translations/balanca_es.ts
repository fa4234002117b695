<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>CapturaPeso</name>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="58"/>
        <source>o dispositivo serial foi desconectado ou parou de responder</source>
        <translation>el dispositivo serial fue desconectado o dejó de responder</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="72"/>
        <source>o indicador encerrou a conexão ou a rede falhou</source>
        <translation>el indicador cerró la conexión o la red falló</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="91"/>
        <source>o indicador não envia dados há %1 s</source>
        <translation>el indicador no envía datos hace %1 s</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="158"/>
        <source>Balança conectada</source>
        <translation>Balanza conectada</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="160"/>
        <location filename="../scale/CapturaPeso.cpp" line="182"/>
        <source>Sem leitura</source>
        <translation>Sin lectura</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="162"/>
        <source>Conexão perdida</source>
        <translation>Conexión perdida</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="188"/>
        <source>Leitura inválida</source>
        <translation>Lectura inválida</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="190"/>
        <source>Sobrecarga</source>
        <translation>Sobrecarga</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="192"/>
        <source>Abaixo de zero</source>
        <translation>Bajo cero</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="657"/>
        <source>Arquivo %1 não encontrado! Verifique se o nome do arquivo está correto nas Configurações do Sistema! </source>
        <translation>¡Archivo %1 no encontrado! ¡Verifique si el nombre del archivo está correcto en la Configuración del Sistema! </translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="702"/>
        <source>Conexão com a balança perdida! O peso não pode ser capturado até a leitura voltar.</source>
        <translation>¡Conexión con la balanza perdida! El peso no puede capturarse hasta que vuelva la lectura.</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="704"/>
        <source>A balança indica sobrecarga! O peso não pode ser capturado.</source>
        <translation>¡La báscula indica sobrecarga! El peso no puede ser capturado.</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="706"/>
        <source>A balança indica peso abaixo de zero! Verifique o zero do indicador e capture novamente.</source>
        <translation>¡La báscula indica peso bajo cero! Verifique el cero del indicador y capture nuevamente.</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="708"/>
        <source>A balança enviou uma leitura inválida! Verifique o indicador e a conexão e capture novamente.</source>
        <translation>¡La báscula envió una lectura inválida! Verifique el indicador y la conexión y capture nuevamente.</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="710"/>
        <source>Nenhuma leitura recente da balança! Verifique o indicador e a conexão e capture novamente.</source>
        <translation>¡Ninguna lectura reciente de la balanza! Verifique el indicador y la conexión y capture nuevamente.</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="712"/>
        <source>A balança indica peso negativo (%1)! Verifique o zero do indicador e capture novamente.</source>
        <translation>¡La báscula indica peso negativo (%1)! Verifique el cero del indicador y capture nuevamente.</translation>
    </message>
    <message>
        <location filename="../scale/CapturaPeso.cpp" line="715"/>
        <source>O peso está em movimento! Aguarde a estabilização da balança e capture novamente.</source>
        <translation>¡El peso está en movimiento! Espere la estabilización de la balanza y capture nuevamente.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../host/Exports.cpp" line="110"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del ordenador local.</translation>
    </message>
    <message>
        <location filename="../platform/ui/MessageService.cpp" line="35"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../platform/ui/MessageService.cpp" line="36"/>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../platform/ui/MessageService.cpp" line="37"/>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../platform/ui/MessageService.cpp" line="38"/>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <location filename="../platform/export/ExcelTable.cpp" line="52"/>
        <source>Não foi possível gravar o arquivo %1: a pasta não existe.</source>
        <translation>No fue posible guardar el archivo %1: la carpeta no existe.</translation>
    </message>
    <message>
        <location filename="../platform/export/ExcelTable.cpp" line="54"/>
        <source>Não foi possível gravar o arquivo %1: é uma pasta.</source>
        <translation>No fue posible guardar el archivo %1: es una carpeta.</translation>
    </message>
    <message>
        <location filename="../platform/export/ExcelTable.cpp" line="59"/>
        <location filename="../platform/export/ExcelTable.cpp" line="65"/>
        <location filename="../platform/export/ExcelTable.cpp" line="76"/>
        <location filename="../platform/export/XlsxWriter.cpp" line="93"/>
        <location filename="../platform/export/XlsxWriter.cpp" line="102"/>
        <location filename="../platform/report/RawPrinter.cpp" line="51"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible guardar el archivo %1: %2</translation>
    </message>
    <message>
        <location filename="../platform/export/XlsxWriter.cpp" line="34"/>
        <location filename="../platform/export/XlsxWriter.cpp" line="39"/>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible guardar el archivo %1.</translation>
    </message>
    <message>
        <location filename="../platform/export/XlsxWriter.cpp" line="41"/>
        <source>A lista é grande demais para o arquivo %1.</source>
        <translation>La lista es demasiado grande para el archivo %1.</translation>
    </message>
    <message>
        <location filename="../platform/export/XlsWriter.cpp" line="248"/>
        <source>A lista tem mais linhas ou colunas do que o formato XLS aceita (65.536 linhas, 256 colunas). Exporte em XLSX.</source>
        <translation>La lista tiene más filas o columnas de las que acepta el formato XLS (65.536 filas, 256 columnas). Exporte en XLSX.</translation>
    </message>
    <message>
        <location filename="../platform/report/RawPrinter.cpp" line="31"/>
        <source>Impressora %1 não respondeu: %2</source>
        <translation>La impresora %1 no respondió: %2</translation>
    </message>
    <message>
        <location filename="../platform/report/RawPrinter.cpp" line="36"/>
        <location filename="../platform/report/RawPrinter.cpp" line="41"/>
        <source>Falha ao enviar à impressora %1: %2</source>
        <translation>Error al enviar a la impresora %1: %2</translation>
    </message>
    <message>
        <location filename="../platform/report/RawPrinter.cpp" line="59"/>
        <location filename="../platform/report/RawPrinter.cpp" line="65"/>
        <source>Impressora %1: %2</source>
        <translation>Impresora %1: %2</translation>
    </message>
    <message>
        <location filename="../platform/report/RawPrinter.cpp" line="75"/>
        <source>Nenhuma impressora escolhida.</source>
        <translation>Ninguna impresora seleccionada.</translation>
    </message>
    <message>
        <location filename="../platform/report/RawPrinter.cpp" line="79"/>
        <source>Endereço de impressora inválido: %1</source>
        <translation>Dirección de impresora inválida: %1</translation>
    </message>
    <message>
        <location filename="../framework/U_TERVO_Excel.cpp" line="16"/>
        <source>Exportar dados do grid</source>
        <translation>Exportar datos de la grilla</translation>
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
        <translation>El archivo ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <location filename="../framework/U_TERVO_Excel.cpp" line="49"/>
        <source>Extensão de arquivo não suportada!</source>
        <translation>¡Extensión de archivo no soportada!</translation>
    </message>
    <message>
        <location filename="../framework/U_TERVO_Excel.cpp" line="56"/>
        <source>Exportação do grid concluída.</source>
        <translation>Exportación de la grilla finalizada.</translation>
    </message>
</context>
<context>
    <name>TCF_Balanca</name>
    <message>
        <location filename="../weighing/list/C_Balanca.ui" line="36"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.ui" line="53"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="114"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="116"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="119"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.ui" line="65"/>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.ui" line="77"/>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.ui" line="94"/>
        <source>Cabeçalho</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="140"/>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="141"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="144"/>
        <source>Liberar Divergência</source>
        <translation>Liberar Divergencia</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.ui" line="192"/>
        <source>Imprimir &amp;Ticket</source>
        <translation>Imprimir &amp;Ticket</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="142"/>
        <source>Imprimir Ticket da Pesagem</source>
        <translation>Imprimir Ticket del Pesaje</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="143"/>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.ui" line="108"/>
        <source>Pendentes</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.ui" line="130"/>
        <source>Fechadas</source>
        <translation>Cerradas</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.ui" line="152"/>
        <source>Canceladas</source>
        <translation>Canceladas</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="88"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="97"/>
        <source>Nº Pesagem</source>
        <translation>Nº Pesaje</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="89"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="98"/>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="85"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="99"/>
        <source>Peso Bruto (Kg)</source>
        <translation>Peso Bruto (Kg)</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="86"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="100"/>
        <source>Horário Peso</source>
        <translation>Hora Peso</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="87"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="101"/>
        <source>Tara (Kg)</source>
        <translation>Tara (Kg)</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="90"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="102"/>
        <source>Horário</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="68"/>
        <source>Líquido (Kg)</source>
        <translation>Neto (Kg)</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="95"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="105"/>
        <source>Saída Pendente</source>
        <translation>Salida Pendiente</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="91"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="106"/>
        <source>Status Veículo</source>
        <translation>Estado Vehículo</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="108"/>
        <source>Peso Carregado</source>
        <translation>Peso Cargado</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="109"/>
        <source>Diferença Carga</source>
        <translation>Diferencia Carga</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="115"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="117"/>
        <location filename="../weighing/list/C_Balanca.cpp" line="120"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="126"/>
        <source>Criação</source>
        <translation>Creación</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="127"/>
        <source>Ultima Alteração</source>
        <translation>Última Modificación</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="127"/>
        <source>Última Alteração</source>
        <translation>Última Modificación</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="127"/>
        <source>Alteração</source>
        <translation>Modificación</translation>
    </message>
    <message>
        <location filename="../weighing/list/C_Balanca.cpp" line="129"/>
        <source>Cancelamento</source>
        <translation>Cancelación</translation>
    </message>
</context>
<context>
    <name>TCF_BalancaDetalhe</name>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="130"/>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="106"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="145"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="129"/>
        <source>Pesagem</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="113"/>
        <source>UF/ Placa</source>
        <translation>Estado/ Placa</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="120"/>
        <source>Entrada Veículo</source>
        <translation>Entrada Vehículo</translation>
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
        <translation>Peso neto</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="303"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="403"/>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="491"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="550"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="104"/>
        <source>Diferença</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="498"/>
        <source>Carga</source>
        <translation>Carga</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="536"/>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="543"/>
        <source>Veículo</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="557"/>
        <source>Peso Carregado</source>
        <translation>Peso Cargado</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="564"/>
        <source>(Romaneio)</source>
        <translation>(Remito)</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="571"/>
        <source>Justificativa Tara</source>
        <translation>Justificación Tara</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="630"/>
        <source>Transportadora</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="637"/>
        <source>Marca Caminhão</source>
        <translation>Marca Camión</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="644"/>
        <source>Motorista</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="651"/>
        <source>C.I.</source>
        <translation>C.I.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="658"/>
        <source>Número container</source>
        <translation>Número contenedor</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="665"/>
        <source>UF / Placa Container</source>
        <translation>Estado / Placa Contenedor</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="690"/>
        <source>Umidade</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="707"/>
        <source>Impureza</source>
        <translation>Impureza</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="724"/>
        <source>ARD e AVAR</source>
        <translation>ARD y AVAR</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="741"/>
        <source>Esverdeado</source>
        <translation>Verdoso</translation>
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
        <translation>Doc. de Control</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="101"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="102"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="101"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="103"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="102"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="103"/>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="105"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="104"/>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="112"/>
        <source>Pesagem Saída</source>
        <translation>Pesaje Salida</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="113"/>
        <source>Pesagem Entrada</source>
        <translation>Pesaje Entrada</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="131"/>
        <source>&amp;Configurar</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="132"/>
        <source>Liberar Divergência</source>
        <translation>Liberar Divergencia</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="133"/>
        <source>Liberar divergências dos itens da pesagem</source>
        <translation>Liberar divergencias de los ítems del pesaje</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="313"/>
        <source>Conferência</source>
        <translation>Verificación</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="789"/>
        <source>Pesagens Controle Saída/Entrada</source>
        <translation>Pesajes Control Salida/Entrada</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="134"/>
        <source>Inclui Item da Pesagem</source>
        <translation>Incluye Ítem del Pesaje</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.cpp" line="135"/>
        <source>Altera Item da Pesagem</source>
        <translation>Modifica Ítem del Pesaje</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="157"/>
        <source>Peso &amp;Bruto</source>
        <translation>Peso &amp;Bruto</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="195"/>
        <source>         &amp;Tara</source>
        <translation>         &amp;Tara</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="328"/>
        <source>&amp;Peso Bruto</source>
        <translation>&amp;Peso Bruto</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="325"/>
        <source>Ler o peso bruto</source>
        <translation>Leer el peso bruto</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="362"/>
        <source>         T&amp;ara</source>
        <translation>         T&amp;ara</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalhe.ui" line="359"/>
        <source>Ler a tara</source>
        <translation>Leer la tara</translation>
    </message>
</context>
<context>
    <name>TCF_BalancaRelatorio</name>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="50"/>
        <source>Balança</source>
        <translation>Báscula</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="54"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="55"/>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="56"/>
        <source>Categoria:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="57"/>
        <source>Situação:</source>
        <translation>Situación:</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="65"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="67"/>
        <source>Nº Pesagem</source>
        <translation>Nº Pesaje</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="67"/>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="67"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="67"/>
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="68"/>
        <source>Horário</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="68"/>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="68"/>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="69"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="69"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
</context>
<context>
    <name>TCF_Login</name>
    <message>
        <location filename="../weighing/release/C_Login.cpp" line="70"/>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Ingrese el nombre y la Contraseña del Usuario</translation>
    </message>
    <message>
        <location filename="../weighing/release/C_Login.cpp" line="71"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../weighing/release/C_Login.cpp" line="72"/>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location filename="../weighing/release/C_Login.cpp" line="73"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../weighing/release/C_Login.cpp" line="74"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TF_Balanca</name>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="154"/>
        <source>Balança</source>
        <translation>Báscula</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="155"/>
        <source>Relatório de pesagens</source>
        <translation>Informe de pesajes</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="164"/>
        <source>ilegível</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="165"/>
        <source>Versão %1 · SHA-256 %2</source>
        <translation>Versión %1 · SHA-256 %2</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="167"/>
        <source> · sem soma de referência do build</source>
        <translation> · sin suma de referencia del build</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="168"/>
        <source> · NÃO CONFERE com a soma do build (%1)</source>
        <translation> · NO COINCIDE con la suma del build (%1)</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="170"/>
        <source>Módulo: %1
SHA-256: %2
Soma do build: %3</source>
        <translation>Módulo: %1
SHA-256: %2
Suma del build: %3</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="171"/>
        <source>(nenhuma)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="482"/>
        <source>É necessário selecionar a Categoria !</source>
        <translation>¡Es necesario seleccionar la Categoría!</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="551"/>
        <source>Confirma o cancelamento da Pesagem </source>
        <translation>¿Confirma la cancelación del Pesaje </translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="563"/>
        <source>Não foi possível cancelar a Pesagem porque ela já está vinculada ao Romaneio </source>
        <translation>No fue posible cancelar el Pesaje porque ya está vinculado al Romaneo </translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="567"/>
        <source>Não foi possível cancelar a Pesagem porque ela já está vinculada a Recepção de Produtos </source>
        <translation>No fue posible cancelar el Pesaje porque ya está vinculado a la Recepción de Productos </translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="571"/>
        <source>Não foi possível cancelar a Pesagem porque ela já está vinculada a Nota de Saída </source>
        <translation>No fue posible cancelar el Pesaje porque ya está vinculado a la Factura de Salida </translation>
    </message>
    <message>
        <location filename="../weighing/list/U_Balanca.cpp" line="572"/>
        <source>, de </source>
        <translation>, de </translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="220"/>
        <source>Operação não Permitida! Já existe uma pesagem aberta para este caminhão!</source>
        <translation>¡Operación no permitida! ¡Ya existe un pesaje abierto para este camión!</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="222"/>
        <source>Não foi localizado nenhum Romaneio ligado a este caminhão! Verifique se foi digitado a placa do caminhão no Romaneio!</source>
        <translation>¡No se encontró ningún Romaneo vinculado a este camión! ¡Verifique si se digitó la placa del camión en el Romaneo!</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="226"/>
        <source>Existem pedidos que não foram expedidos! (</source>
        <translation>¡Existen pedidos que no fueron expedidos! (</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="213"/>
        <source>É necessário justificar a diferença de peso da tara, por favor verifique!</source>
        <translation>¡Es necesario justificar la diferencia de peso de la tara, por favor verifique!</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="215"/>
        <source>É necessário informar TODOS os campos de classificação de grãos!</source>
        <translation>¡Es necesario informar TODOS los campos de clasificación de granos!</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="217"/>
        <source>Atenção! A Pesagem não pode ser alterada, romaneio </source>
        <translation>¡Atención! El Pesaje no puede ser modificado, romaneo </translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="217"/>
        <source> já foi faturado.</source>
        <translation> ya fue facturado.</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="228"/>
        <source>Operação não permitida! O Peso líquido não pode ser menor que zero! Verifique!</source>
        <translation>¡Operación no permitida! ¡El peso neto no puede ser menor que cero! ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="230"/>
        <source>Atenção! A placa não foi informada corretamente! Por favor verifique</source>
        <translation>¡Atención! ¡La placa no fue informada correctamente! Por favor verifique</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="232"/>
        <source>Atenção! Obrigatório informar a Entrada do Veículo no Balanção!</source>
        <translation>¡Atención! ¡Es obligatorio informar la Entrada del Vehículo en la Báscula!</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaGravacao.cpp" line="245"/>
        <source>Controle de Veículo não cadastrado no Sistema!</source>
        <translation>¡Control de Vehículo no registrado en el Sistema!</translation>
    </message>
    <message>
        <location filename="../weighing/list/NotificacaoTara.cpp" line="51"/>
        <source>Email do Remetente não configurado para envio das Divergências de Taras, verifique as configurações no &quot;Notify&quot;!</source>
        <translation>Correo del Remitente no configurado para el envío de las Divergencias de Taras, ¡verifique las configuraciones en el &quot;Notify&quot;!</translation>
    </message>
    <message>
        <location filename="../weighing/list/NotificacaoTara.cpp" line="84"/>
        <source>Erro no Envio de Email!</source>
        <translation>¡Error en el Envío de Correo!</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaTicket.cpp" line="107"/>
        <source>Ticket de Pesagem</source>
        <translation>Ticket de Pesaje</translation>
    </message>
    <message>
        <location filename="../weighing/list/LiberacaoDivergencia.cpp" line="81"/>
        <source>Diferença de peso maior que o limite permitido</source>
        <translation>Diferencia de peso mayor que el límite permitido</translation>
    </message>
</context>
<context>
    <name>TF_BalancaDetalhe</name>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalhe.cpp" line="60"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="90"/>
        <source>Ler o peso bruto</source>
        <translation>Leer el peso bruto</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="93"/>
        <source>Ler a tara</source>
        <translation>Leer la tara</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="90"/>
        <source>Estornar Peso Bruto</source>
        <translation>Anular Peso Bruto</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalhe.cpp" line="263"/>
        <source>PESAGEM CANCELADA por %1 em %2 — somente consulta</source>
        <translation>PESAJE ANULADO por %1 el %2 — solo consulta</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="89"/>
        <source>Estornar &amp;Bruto</source>
        <translation>Anular &amp;Bruto</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="92"/>
        <source>Estornar &amp;Tara</source>
        <translation>Anular &amp;Tara</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="93"/>
        <source>Estornar Tara</source>
        <translation>Anular Tara</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="89"/>
        <source>Peso &amp;Bruto</source>
        <translation>Peso &amp;Bruto</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="92"/>
        <source>         &amp;Tara</source>
        <translation>         &amp;Tara</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="168"/>
        <source>Estornar o Peso Bruto de %1 kg? O peso será apagado da pesagem.</source>
        <translation>¿Anular el Peso Bruto de %1 kg? El peso se borrará del pesaje.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="169"/>
        <source>Estornar a Tara de %1 kg? O peso será apagado da pesagem.</source>
        <translation>¿Anular la Tara de %1 kg? El peso se borrará del pesaje.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="141"/>
        <source>Atenção! Operação não permitida, usuário sem permissão de estorno na Categoria de Pesagem </source>
        <translation>¡Atención! Operación no permitida, usuario sin permiso de anulación en la Categoría de Pesaje </translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="147"/>
        <source>Atenção! A Pesagem não pode ser alterada, romaneio %1 já foi faturado.</source>
        <translation>¡Atención! El Pesaje no puede ser modificado, el remito %1 ya fue facturado.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="150"/>
        <source>Atenção! Antes de estornar a Tara é necessário estornar o Peso Bruto</source>
        <translation>¡Atención! Antes de anular la Tara es necesario anular el Peso Bruto</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="218"/>
        <source>Não é possível conferir o Peso Bruto, pois o mesmo ainda não foi capturado! Verifique! </source>
        <translation>¡No es posible verificar el Peso Bruto, pues aún no fue capturado! ¡Verifique! </translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="232"/>
        <source>Não é possível conferir a Tara pois o Peso Bruto já foi capturado! Verifique! </source>
        <translation>¡No es posible verificar la Tara pues el Peso Bruto ya fue capturado! ¡Verifique! </translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheCaptura.cpp" line="236"/>
        <source>Não é possível conferir a Tara pois a mesma ainda não foi capturada! Verifique! </source>
        <translation>¡No es posible verificar la Tara pues aún no fue capturada! ¡Verifique! </translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheDivergencias.cpp" line="82"/>
        <source>A tara pesada está menor do que a permitida(%1), deve-se justificar!</source>
        <translation>¡La tara pesada es menor que la permitida(%1), se debe justificar!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheDivergencias.cpp" line="85"/>
        <source>A tara pesada está maior do que a permitida(%1), deve-se justificar!</source>
        <translation>¡La tara pesada es mayor que la permitida(%1), se debe justificar!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheIdentificacao.cpp" line="73"/>
        <source>Veículo encontra-se Inativo no sistema. Verifique!</source>
        <translation>El vehículo está Inactivo en el sistema. ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheIdentificacao.cpp" line="84"/>
        <source>Informe a placa!</source>
        <translation>¡Informe la placa!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheIdentificacao.cpp" line="90"/>
        <source>Nenhuma entrada de veículo em aberto para a placa %1.</source>
        <translation>Ninguna entrada de vehículo abierta para la placa %1.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheIdentificacao.cpp" line="119"/>
        <source>Controle de Veículo não cadastrado no Sistema!</source>
        <translation>¡Control de Vehículo no registrado en el Sistema!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheItens.cpp" line="84"/>
        <source>É Necessário informar a tara!</source>
        <translation>¡Es Necesario informar la tara!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheItens.cpp" line="86"/>
        <source>Atenção! Possui um registro de saída sem o peso de Entrada!</source>
        <translation>¡Atención! ¡Hay un registro de salida sin el peso de Entrada!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheItens.cpp" line="88"/>
        <source>Atenção! É necessário justificar o ultimo registro divergente!</source>
        <translation>¡Atención! ¡Es necesario justificar el último registro divergente!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheItens.cpp" line="154"/>
        <source>Atenção! O peso de Saída não pode ser menor que a Tara</source>
        <translation>¡Atención! El peso de Salida no puede ser menor que la Tara</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheItens.cpp" line="158"/>
        <source>Atenção! É Necessário informar a Data Entrada!</source>
        <translation>¡Atención! ¡Es Necesario informar la Fecha de Entrada!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheItens.cpp" line="160"/>
        <source>Atenção! É Necessário informar a Data Saída!</source>
        <translation>¡Atención! ¡Es Necesario informar la Fecha de Salida!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheItens.cpp" line="190"/>
        <source>Atenção! Para Justificar a Pesagem é Necessário informar o Peso Saída e o Peso Entrada!</source>
        <translation>¡Atención! ¡Para Justificar el Pesaje es Necesario informar el Peso Salida y el Peso Entrada!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheItens.cpp" line="192"/>
        <source>Atenção! Não possui divergência de pesos para justificar!</source>
        <translation>¡Atención! ¡No hay divergencia de pesos para justificar!</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheItens.cpp" line="194"/>
        <source>Atenção! Registro já Justificado!</source>
        <translation>¡Atención! ¡Registro ya Justificado!</translation>
    </message>
</context>
<context>
    <name>TF_BalancaDetalheItem</name>
    <message>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="8"/>
        <source>Pesagem</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="10"/>
        <source>UF/ Placa</source>
        <translation>UF/ Placa</translation>
    </message>
    <message>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="16"/>
        <source>Pesagem Saída</source>
        <translation>Pesaje Salida</translation>
    </message>
    <message>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="17"/>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="26"/>
        <source>Peso &amp;Bruto</source>
        <translation>Peso &amp;Bruto</translation>
    </message>
    <message>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="17"/>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="26"/>
        <source>Ler o peso bruto</source>
        <translation>Leer el peso bruto</translation>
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
        <translation>Fecha Peso Bruto</translation>
    </message>
    <message>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="25"/>
        <source>Pesagem Entrada</source>
        <translation>Pesaje Entrada</translation>
    </message>
    <message>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="35"/>
        <source>Diferença</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="38"/>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <location filename="../weighing/items/C_BalancaDetalheItem.ui" line="40"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../weighing/items/U_BalancaDetalheItem.cpp" line="87"/>
        <source>Pesagem Controle Saída/Entrada</source>
        <translation>Pesaje Control Salida/Entrada</translation>
    </message>
    <message>
        <location filename="../weighing/items/U_BalancaDetalheItem.cpp" line="88"/>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
</context>
<context>
    <name>TF_BalancaDetalheItemJustificativa</name>
    <message>
        <location filename="../weighing/release/U_BalancaDetalheItemJustificativa.cpp" line="31"/>
        <source>Justificativa Divergência</source>
        <translation>Justificación Divergencia</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_BalancaDetalheItemJustificativa.cpp" line="32"/>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_BalancaDetalheItemJustificativa.cpp" line="33"/>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_BalancaDetalheItemJustificativa.cpp" line="34"/>
        <source>Confirma e Fecha</source>
        <translation>Confirma y cierra</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_BalancaDetalheItemJustificativa.cpp" line="60"/>
        <source>É necessário informar uma justificativa maior que quinze caracteres!</source>
        <translation>¡Es necesario informar una justificación de más de quince caracteres!</translation>
    </message>
</context>
<context>
    <name>TF_BalancaDetalheLocalEmbarque</name>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalheLocalEmbarque.ui" line="15"/>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="379"/>
        <source>Bruto &amp;Parcial</source>
        <translation>Bruto &amp;Parcial</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalheLocalEmbarque.ui" line="34"/>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalheLocalEmbarque.ui" line="47"/>
        <source>Local Carregamento</source>
        <translation>Local de Carga</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalheLocalEmbarque.ui" line="57"/>
        <source>1ª Pesagem</source>
        <translation>1º Pesaje</translation>
    </message>
    <message>
        <location filename="../weighing/detail/C_BalancaDetalheLocalEmbarque.ui" line="67"/>
        <source>2ª Pesagem</source>
        <translation>2º Pesaje</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="134"/>
        <source>Pesagem no Local de Embarque</source>
        <translation>Pesaje en el Local de Embarque</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="135"/>
        <source>&amp;Liberar Divergência</source>
        <translation>&amp;Liberar Divergencia</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="136"/>
        <source>Ler o peso bruto &quot;Parcial&quot;</source>
        <translation>Leer el peso bruto &quot;Parcial&quot;</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="382"/>
        <source>            &amp;Tara</source>
        <translation>            &amp;Tara</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="376"/>
        <source>   &amp;Bruto Final</source>
        <translation>   &amp;Bruto Final</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="139"/>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="263"/>
        <source>&amp;Reabrir Pesagem</source>
        <translation>&amp;Reabrir Pesaje</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="141"/>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="263"/>
        <source>&amp;Fechar Pesagem</source>
        <translation>&amp;Cerrar Pesaje</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="325"/>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="331"/>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="390"/>
        <source>Primeiro deve-se registrar a pesagem da &quot;Tara&quot;.</source>
        <translation>Primero se debe registrar el pesaje de la &quot;Tara&quot;.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="328"/>
        <source>Informe o Local de Carregamento da &quot;2ª Pesagem&quot;.</source>
        <translation>Informe el Local de Carga del &quot;2º Pesaje&quot;.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="334"/>
        <source>Informe o Local de Carregamento da &quot;1ª Pesagem&quot;.</source>
        <translation>Informe el Local de Carga del &quot;1º Pesaje&quot;.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="337"/>
        <source>A &quot;1ª Pesagem&quot; e a &quot;2ª Pesagem&quot; não podem ter o mesmo &quot;Local de carregamento&quot;.</source>
        <translation>El &quot;1º Pesaje&quot; y el &quot;2º Pesaje&quot; no pueden tener el mismo &quot;Local de carga&quot;.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="376"/>
        <source>Estornar &amp;Bruto Final</source>
        <translation>Anular &amp;Bruto Final</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="377"/>
        <source>Ler o Peso Bruto Final</source>
        <translation>Leer el Peso Bruto Final</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="377"/>
        <source>Estornar Peso Bruto Final</source>
        <translation>Revertir Peso Bruto Final</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="379"/>
        <source>Estornar Bruto &amp;Parcial</source>
        <translation>Anular Bruto &amp;Parcial</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="380"/>
        <source>Ler o Peso Bruto Parcial</source>
        <translation>Leer el Peso Bruto Parcial</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="380"/>
        <source>Estornar Peso Bruto Parcial</source>
        <translation>Revertir Peso Bruto Parcial</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="382"/>
        <source>Estornar &amp;Tara</source>
        <translation>Anular &amp;Tara</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="383"/>
        <source>Ler a tara</source>
        <translation>Leer la tara</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="383"/>
        <source>Estornar Tara</source>
        <translation>Revertir Tara</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="427"/>
        <source>Atenção! A Pesagem não pode ser alterada, romaneio %1 já foi faturado.</source>
        <translation>¡Atención! El Pesaje no puede ser modificado, el romaneo %1 ya fue facturado.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="430"/>
        <source>Atenção! Antes de estornar a Tara é necessário estornar o Peso Bruto Parcial</source>
        <translation>¡Atención! Antes de revertir la Tara es necesario revertir el Peso Bruto Parcial</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="432"/>
        <source>Atenção! Antes de estornar a Tara é necessário estornar o Peso Bruto Final</source>
        <translation>¡Atención! Antes de revertir la Tara es necesario revertir el Peso Bruto Final</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="434"/>
        <source>Atenção! Antes de estornar o Peso Bruto Parcial é necessário estornar a Tara</source>
        <translation>¡Atención! Antes de revertir el Peso Bruto Parcial es necesario revertir la Tara</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="435"/>
        <source>Atenção! Antes de estornar o Peso Bruto Final é necessário estornar a Tara</source>
        <translation>¡Atención! Antes de revertir el Peso Bruto Final es necesario revertir la Tara</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="438"/>
        <source>Atenção! Operação não permitida, usuário sem permissão de estorno na Categoria de Pesagem </source>
        <translation>¡Atención! Operación no permitida, usuario sin permiso de reversión en la Categoría de Pesaje </translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="447"/>
        <source>Estornar o Peso Bruto Final de %1 kg? O peso será apagado da pesagem.</source>
        <translation>¿Anular el Peso Bruto Final de %1 kg? El peso se borrará del pesaje.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="448"/>
        <source>Estornar o Peso Bruto Parcial de %1 kg? O peso será apagado da pesagem.</source>
        <translation>¿Anular el Peso Bruto Parcial de %1 kg? El peso se borrará del pesaje.</translation>
    </message>
    <message>
        <location filename="../weighing/detail/U_BalancaDetalheLocalEmbarque.cpp" line="449"/>
        <source>Estornar a Tara de %1 kg? O peso será apagado da pesagem.</source>
        <translation>¿Anular la Tara de %1 kg? El peso se borrará del pesaje.</translation>
    </message>
</context>
<context>
    <name>TF_BalancaRelatorio</name>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="114"/>
        <source>Situação: </source>
        <translation>Situación: </translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="114"/>
        <source>( X ) Pendentes</source>
        <translation>( X ) Pendientes</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="114"/>
        <source>(   ) Pendentes</source>
        <translation>(   ) Pendientes</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="115"/>
        <source>        ( X ) Fechadas</source>
        <translation>        ( X ) Cerradas</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="115"/>
        <source>        (   ) Fechadas</source>
        <translation>        (   ) Cerradas</translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="123"/>
        <source>Empresa: </source>
        <translation>Empresa: </translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="124"/>
        <source>Data: </source>
        <translation>Fecha: </translation>
    </message>
    <message>
        <location filename="../weighing/list/U_BalancaRelatorio.cpp" line="125"/>
        <source>Categoria: </source>
        <translation>Categoría: </translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <location filename="../framework/C_DetailGrid5.cpp" line="97"/>
        <location filename="../framework/C_DetailGrid5.cpp" line="103"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../framework/C_DetailGrid5.cpp" line="98"/>
        <location filename="../framework/C_DetailGrid5.cpp" line="105"/>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <location filename="../framework/C_DetailGrid5.cpp" line="99"/>
        <location filename="../framework/C_DetailGrid5.cpp" line="107"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../framework/C_DetailGrid5.cpp" line="100"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <location filename="../framework/C_DetailGrid5.cpp" line="101"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../framework/C_DetailGrid5.cpp" line="102"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location filename="../framework/C_DetailGrid5.cpp" line="104"/>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <location filename="../framework/C_DetailGrid5.cpp" line="106"/>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <location filename="../framework/C_DetailGrid5.cpp" line="108"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="133"/>
        <location filename="../framework/C_EntryGrid5.cpp" line="139"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="134"/>
        <location filename="../framework/C_EntryGrid5.cpp" line="141"/>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="135"/>
        <location filename="../framework/C_EntryGrid5.cpp" line="143"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="136"/>
        <location filename="../framework/C_EntryGrid5.cpp" line="149"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="137"/>
        <location filename="../framework/C_EntryGrid5.cpp" line="151"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="138"/>
        <location filename="../framework/C_EntryGrid5.cpp" line="153"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="140"/>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="142"/>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="144"/>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="145"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Localiza</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="146"/>
        <location filename="../framework/C_EntryGrid5.cpp" line="148"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="147"/>
        <source>&amp;Pesquisa</source>
        <translation>B&amp;usca</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="150"/>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="152"/>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de conferencia</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="154"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="155"/>
        <source>Limpar Filtro</source>
        <translation>Quitar Filtro</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="156"/>
        <source>Mostra a lista sem o filtro</source>
        <translation>Muestra la lista sin el filtro</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="290"/>
        <source>ou</source>
        <translation>o</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="290"/>
        <location filename="../framework/C_EntryGrid5.cpp" line="295"/>
        <source>e</source>
        <translation>y</translation>
    </message>
    <message>
        <location filename="../framework/C_EntryGrid5.cpp" line="298"/>
        <source>Filtro ativo: %1</source>
        <translation>Filtro activo: %1</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <location filename="../host/U_Erro.cpp" line="92"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../host/U_Erro.cpp" line="93"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../host/U_Erro.cpp" line="94"/>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <location filename="../host/U_Erro.cpp" line="95"/>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../host/U_Erro.cpp" line="142"/>
        <source>Conexão com o banco de dados perdida! Feche o sistema e entre novamente.</source>
        <translation>¡Conexión con la base de datos perdida! Cierre el sistema y entre nuevamente.</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="220"/>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="221"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="222"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="223"/>
        <source>Critério de Seleção</source>
        <translation>Criterio de selección</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="224"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="225"/>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="226"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="227"/>
        <source>Inserir critério</source>
        <translation>Insertar criterio</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="228"/>
        <source>Excluir critério</source>
        <translation>Eliminar criterio</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="288"/>
        <source>Data Inválida!</source>
        <translation>¡Fecha inválida!</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="288"/>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="311"/>
        <source>o campo não está na lista.</source>
        <translation>el campo no está en la lista.</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="315"/>
        <source>falta o operador.</source>
        <translation>falta el operador.</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="319"/>
        <source>o operador não é conhecido.</source>
        <translation>el operador es desconocido.</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="327"/>
        <source>o valor não é um número.</source>
        <translation>el valor no es un número.</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="334"/>
        <source>o valor não é uma lista de números ou textos entre aspas separados por vírgula.</source>
        <translation>el valor no es una lista de números o textos entre comillas separados por comas.</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="349"/>
        <source>o operador só vale para campos de texto.</source>
        <translation>el operador solo sirve para campos de texto.</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="490"/>
        <source>o banco de dados recusou os valores informados.</source>
        <translation>la base de datos rechazó los valores informados.</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="493"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el criterio de selección!</translation>
    </message>
    <message>
        <location filename="../framework/C_FiltroGlobal2.cpp" line="496"/>
        <source>Critério %1 (%2): %3</source>
        <translation>Criterio %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <location filename="../framework/C_Global_Form5.cpp" line="147"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_LoginOrdemCompra</name>
    <message>
        <location filename="../weighing/release/U_LoginOrdemCompra.cpp" line="75"/>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_LoginOrdemCompra.cpp" line="76"/>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_LoginOrdemCompra.cpp" line="77"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_LoginOrdemCompra.cpp" line="155"/>
        <source>Senha e usuário não combinam !</source>
        <translation>¡La contraseña y el usuario no coinciden!</translation>
    </message>
</context>
<context>
    <name>TF_PesagemJustificativaDivergenciaCarregamento</name>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="139"/>
        <source>Justificativa Diferença de Peso</source>
        <translation>Justificación Diferencia de Peso</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="140"/>
        <source>Pesagem Caminhão</source>
        <translation>Pesaje Camión</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="141"/>
        <source>Peso Carregamento</source>
        <translation>Peso Carga</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="142"/>
        <source>Diferença</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="143"/>
        <source>Limite Maior</source>
        <translation>Límite Superior</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="144"/>
        <source>Limite Menor</source>
        <translation>Límite Inferior</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="145"/>
        <source>Justifique a diferença para continuar!</source>
        <translation>¡Justifique la diferencia para continuar!</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="146"/>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="147"/>
        <source>&amp;Gravar</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="148"/>
        <source>Gravar Justificativa</source>
        <translation>Grabar Justificación</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="199"/>
        <source>A justificativa deverá conter pelo menos 10 (Dez) caracteres!</source>
        <translation>¡La justificación deberá contener al menos 10 (Diez) caracteres!</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="216"/>
        <source>Operação Cancelada! Erro ao gravar justificativa. </source>
        <translation>¡Operación Cancelada! Error al grabar la justificación. </translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="225"/>
        <source>A liberação foi gravada, mas o e-mail de aviso não foi enviado:</source>
        <translation>La liberación fue grabada, pero el correo de aviso no fue enviado:</translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="272"/>
        <source>Liberação Romaneio </source>
        <translation>Liberación del Remito </translation>
    </message>
    <message>
        <location filename="../weighing/release/U_PesagemJustificativaDivergenciaCarregamento.cpp" line="272"/>
        <source> com divergência de peso</source>
        <translation> con divergencia de peso</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <location filename="../framework/C_PesquisaGlobal.cpp" line="69"/>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de búsqueda:</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal.cpp" line="70"/>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal.cpp" line="71"/>
        <source>Iniciado por</source>
        <translation>Comienza con</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal.cpp" line="72"/>
        <source>Finalizado por</source>
        <translation>Termina con</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal.cpp" line="73"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal.cpp" line="189"/>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <location filename="../framework/C_PesquisaGlobal2.cpp" line="42"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <location filename="../framework/C_PesquisaGlobal5.cpp" line="49"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal5.cpp" line="131"/>
        <source>Nenhum registro encontrado.</source>
        <translation>Ningún registro encontrado.</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <location filename="../framework/C_PesquisaGlobal5Report.cpp" line="169"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal5Report.cpp" line="170"/>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal5Report.cpp" line="171"/>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal5Report.cpp" line="172"/>
        <location filename="../framework/C_PesquisaGlobal5Report.cpp" line="173"/>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal5Report.cpp" line="174"/>
        <location filename="../framework/C_PesquisaGlobal5Report.cpp" line="175"/>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal5Report.cpp" line="176"/>
        <location filename="../framework/C_PesquisaGlobal5Report.cpp" line="177"/>
        <source>Inverter Seleção</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobal5Report.cpp" line="335"/>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Indique una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobalBase</name>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="164"/>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="165"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="166"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="167"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="168"/>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="171"/>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="169"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="170"/>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobalCampos</name>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="222"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="223"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="224"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="225"/>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="225"/>
        <source>Iniciado</source>
        <translation>Comienza</translation>
    </message>
    <message>
        <location filename="../framework/C_PesquisaGlobalBase.cpp" line="225"/>
        <source>Finalizado</source>
        <translation>Termina</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <location filename="../framework/U_Preview.cpp" line="133"/>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="134"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="135"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="136"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="137"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="138"/>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="139"/>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="140"/>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="141"/>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="142"/>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="143"/>
        <source>Paginação</source>
        <translation>Paginación</translation>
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
        <translation>Ancho de Página</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="147"/>
        <source>Página Inteira</source>
        <translation>Página Entera</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="147"/>
        <source>Tamanho Normal</source>
        <translation>Tamaño Normal</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="151"/>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="152"/>
        <source>Ir para página ...</source>
        <translation>Ir a página ...</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="154"/>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../framework/U_Preview.cpp" line="329"/>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="73"/>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="74"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="75"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="76"/>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="129"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="76"/>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="129"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="76"/>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="130"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="76"/>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="130"/>
        <source>Espécie</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="77"/>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="131"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="77"/>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="131"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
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
        <translation>Lista de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="118"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="120"/>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="156"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../framework/U_ProcessarContabilizacaoInconsistencia.cpp" line="159"/>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <location filename="../framework/U_Relatorio_Default5.cpp" line="12"/>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location filename="../framework/U_Relatorio_Default5.cpp" line="20"/>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <location filename="../framework/U_Relatorio_Default5.cpp" line="29"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../framework/U_Relatorio_Default5.cpp" line="32"/>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <location filename="../framework/C_Form5.cpp" line="34"/>
        <location filename="../framework/C_Form5.cpp" line="36"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../framework/C_Form5.cpp" line="35"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>TicketPesagem</name>
    <message>
        <location filename="../weighing/list/TicketPesagem.cpp" line="60"/>
        <source>Ticket de Pesagem</source>
        <translation>Ticket de Pesaje</translation>
    </message>
</context>
<context>
    <name>VisorPeso</name>
    <message>
        <location filename="../scale/VisorPeso.cpp" line="89"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../scale/VisorPeso.cpp" line="114"/>
        <source>Estável</source>
        <translation>Estable</translation>
    </message>
    <message>
        <location filename="../scale/VisorPeso.cpp" line="116"/>
        <source>Em movimento</source>
        <translation>En movimiento</translation>
    </message>
    <message>
        <location filename="../scale/VisorPeso.cpp" line="118"/>
        <source>Peso negativo</source>
        <translation>Peso negativo</translation>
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
        <translation>No hay conexión abierta con la base de datos</translation>
    </message>
    <message>
        <location filename="../platform/db/Database.cpp" line="90"/>
        <source>Sessão recusada: o parâmetro standard_conforming_strings do banco de dados está desligado, e com ele os textos dos comandos não podem ser protegidos. Ligue-o (SET standard_conforming_strings = on) e tente de novo.</source>
        <translation>Sesión rechazada: el parámetro standard_conforming_strings de la base de datos está desactivado, y con él los textos de los comandos no pueden protegerse. Actívelo (SET standard_conforming_strings = on) e intente de nuevo.</translation>
    </message>
    <message>
        <location filename="../platform/db/Database.cpp" line="127"/>
        <source>Banco de dados &apos;%1&apos; não encontrado</source>
        <translation>Base de datos &apos;%1&apos; no encontrada</translation>
    </message>
    <message>
        <location filename="../platform/db/Database.cpp" line="143"/>
        <source>O identificador recebido não é uma conexão aberta com o banco de dados</source>
        <translation>El identificador recibido no es una conexión abierta con la base de datos</translation>
    </message>
    <message>
        <location filename="../platform/db/Database.cpp" line="272"/>
        <source>Já há uma transação aberta nesta sessão</source>
        <translation>Ya hay una transacción abierta en esta sesión</translation>
    </message>
    <message>
        <location filename="../platform/db/Database.cpp" line="485"/>
        <source>A transação foi interrompida por um erro anterior e foi desfeita; nada foi gravado.</source>
        <translation>La transacción fue interrumpida por un error anterior y se deshizo; no se grabó nada.</translation>
    </message>
    <message>
        <location filename="../platform/db/LostConnection.cpp" line="22"/>
        <source>Conexão com o banco de dados perdida</source>
        <translation>Conexión con la base de datos perdida</translation>
    </message>
</context>
<context>
    <name>db::Dialect</name>
    <message>
        <location filename="../platform/db/Dialect.cpp" line="19"/>
        <source>Nome de sequência inválido: %1</source>
        <translation>Nombre de secuencia inválido: %1</translation>
    </message>
    <message>
        <location filename="../platform/db/Dialect.cpp" line="43"/>
        <source>Formato inválido: %1</source>
        <translation>Formato inválido: %1</translation>
    </message>
</context>
<context>
    <name>db::Field</name>
    <message>
        <location filename="../platform/db/Field.cpp" line="70"/>
        <source>Texto maior que o permitido no campo %1! O campo aceita no máximo %2 caracteres.</source>
        <translation>¡Texto mayor que el permitido en el campo %1! El campo acepta como máximo %2 caracteres.</translation>
    </message>
    <message>
        <location filename="../platform/db/Field.cpp" line="87"/>
        <source>O campo %1 aceita somente números inteiros!</source>
        <translation>¡El campo %1 acepta solamente números enteros!</translation>
    </message>
    <message>
        <location filename="../platform/db/Field.cpp" line="89"/>
        <source>Valor com mais casas decimais que o permitido no campo %1! O campo aceita no máximo %2 casas decimais.</source>
        <translation>¡Valor con más decimales que los permitidos en el campo %1! El campo acepta como máximo %2 decimales.</translation>
    </message>
    <message>
        <location filename="../platform/db/Field.cpp" line="95"/>
        <source>Valor numérico maior que o permitido no campo %1! O campo aceita no máximo %2 dígitos inteiros.</source>
        <translation>¡Valor numérico mayor que el permitido en el campo %1! El campo acepta como máximo %2 dígitos enteros.</translation>
    </message>
    <message>
        <location filename="../platform/db/Field.cpp" line="143"/>
        <location filename="../platform/db/Field.cpp" line="187"/>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; no es un valor numérico válido</translation>
    </message>
    <message>
        <location filename="../platform/db/Field.cpp" line="153"/>
        <source>&apos;%1&apos; não é uma data válida</source>
        <translation>&apos;%1&apos; no es una fecha válida</translation>
    </message>
</context>
<context>
    <name>db::OwnTransaction</name>
    <message>
        <location filename="../platform/db/OwnTransaction.h" line="66"/>
        <source>Parte da gravação não foi concluída e tudo foi desfeito; nada foi gravado.</source>
        <translation>Una parte de la grabación no se completó y todo se deshizo; no se grabó nada.</translation>
    </message>
</context>
<context>
    <name>db::Param</name>
    <message>
        <location filename="../platform/db/Param.cpp" line="26"/>
        <source>Parâmetro &apos;%1&apos; não encontrado</source>
        <translation>Parámetro &apos;%1&apos; no encontrado</translation>
    </message>
</context>
<context>
    <name>db::Query</name>
    <message>
        <location filename="../platform/db/Query.cpp" line="124"/>
        <source>Operação não permitida em um conjunto de dados fechado</source>
        <translation>Operación no permitida en un conjunto de datos cerrado</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="147"/>
        <source>O comando não retorna registros</source>
        <translation>El comando no devuelve registros</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="335"/>
        <source>Número de valores diferente do número de campos</source>
        <translation>Número de valores distinto del número de campos</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="383"/>
        <source>Campo &apos;%1&apos; não encontrado</source>
        <translation>Campo &apos;%1&apos; no encontrado</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="414"/>
        <source>O registro não está em modo de edição ou inclusão</source>
        <translation>El registro no está en modo de edición o inclusión</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="504"/>
        <location filename="../platform/db/Query.cpp" line="578"/>
        <source>Não é possível modificar um conjunto de dados somente leitura</source>
        <translation>No es posible modificar un conjunto de datos de solo lectura</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="571"/>
        <source>Não é possível excluir: nenhum registro</source>
        <translation>No es posible eliminar: ningún registro</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="607"/>
        <source>Há alterações pendentes no cache</source>
        <translation>Hay cambios pendientes en la caché</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="631"/>
        <source>Comando de atualização não definido</source>
        <translation>Comando de actualización no definido</translation>
    </message>
    <message>
        <location filename="../platform/db/Query.cpp" line="694"/>
        <source>O registro foi alterado ou excluído por outro usuário desde que foi lido. Atualize a consulta e repita a operação.</source>
        <translation>El registro fue modificado o eliminado por otro usuario desde que fue leído. Actualice la consulta y repita la operación.</translation>
    </message>
</context>
<context>
    <name>db::SqlText</name>
    <message>
        <location filename="../platform/db/SqlText.cpp" line="115"/>
        <source>Texto sem a conexão que o escaparia: o comando não foi montado</source>
        <translation>Texto sin la conexión que lo escaparía: el comando no se armó</translation>
    </message>
    <message>
        <location filename="../platform/db/SqlText.cpp" line="136"/>
        <location filename="../platform/db/SqlText.cpp" line="196"/>
        <source>Parâmetro &apos;%1&apos; não encontrado</source>
        <translation>Parámetro &apos;%1&apos; no encontrado</translation>
    </message>
</context>
<context>
    <name>liberacao</name>
    <message>
        <location filename="../weighing/release/AutorizacaoLiberacao.cpp" line="24"/>
        <source>Usuário sem permissão para Liberar Divergência de Peso!</source>
        <translation>¡Usuario sin permiso para Liberar Divergencia de Peso!</translation>
    </message>
</context>
<context>
    <name>report::RawPrinterDialog</name>
    <message>
        <location filename="../platform/report/RawPrinterDialog.cpp" line="17"/>
        <source>Impressora</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <location filename="../platform/report/RawPrinterDialog.cpp" line="19"/>
        <source>Imprimir em:</source>
        <translation>Imprimir en:</translation>
    </message>
    <message>
        <location filename="../platform/report/RawPrinterDialog.cpp" line="26"/>
        <source>Fila de impressão, socket://endereço:9100 ou caminho de um arquivo</source>
        <translation>Cola de impresión, socket://dirección:9100 o ruta de un archivo</translation>
    </message>
</context>
<context>
    <name>serial::ClientSocket</name>
    <message>
        <location filename="../platform/serial/ClientSocket.cpp" line="25"/>
        <source>Conexão encerrada pelo indicador</source>
        <translation>Conexión cerrada por el indicador</translation>
    </message>
    <message>
        <location filename="../platform/serial/ClientSocket.cpp" line="48"/>
        <source>Nenhum servidor informado</source>
        <translation>Ningún servidor informado</translation>
    </message>
    <message>
        <location filename="../platform/serial/ClientSocket.cpp" line="52"/>
        <source>Porta TCP inválida: %1</source>
        <translation>Puerto TCP inválido: %1</translation>
    </message>
</context>
<context>
    <name>serial::LinkMessages</name>
    <message>
        <location filename="../platform/serial/LinkMessages.cpp" line="20"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <location filename="../platform/serial/LinkMessages.cpp" line="54"/>
        <source>Porta de Comunicação parametrizada &quot;%1&quot; não existe ou está indisponível.</source>
        <translation>El Puerto de Comunicación configurado &quot;%1&quot; no existe o no está disponible.</translation>
    </message>
    <message>
        <location filename="../platform/serial/LinkMessages.cpp" line="68"/>
        <source>Não foi possível abrir a porta de comunicação &quot;%1&quot;
%2</source>
        <translation>No fue posible abrir el puerto de comunicación &quot;%1&quot;
%2</translation>
    </message>
    <message>
        <location filename="../platform/serial/LinkMessages.cpp" line="76"/>
        <source>Dispositivo desconhecido.
Entre em contato com o suporte técnico!</source>
        <translation>Dispositivo desconocido.
¡Póngase en contacto con el soporte técnico!</translation>
    </message>
    <message>
        <location filename="../platform/serial/LinkMessages.cpp" line="83"/>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>¡Atención! ¡Balanza no localizada! ¡¡Verifique si la Balanza está encendida y conectada a la Estación de Trabajo!!</translation>
    </message>
    <message>
        <location filename="../platform/serial/LinkMessages.cpp" line="90"/>
        <source>Conexão com a balança perdida (%1): %2
O peso não pode ser capturado até a leitura voltar. A reconexão é automática.</source>
        <translation>Conexión con la balanza perdida (%1): %2
El peso no puede capturarse hasta que vuelva la lectura. La reconexión es automática.</translation>
    </message>
    <message>
        <location filename="../platform/serial/LinkMessages.cpp" line="95"/>
        <source>Detalhe técnico: %1</source>
        <translation>Detalle técnico: %1</translation>
    </message>
</context>
<context>
    <name>serial::SerialPort</name>
    <message>
        <location filename="../platform/serial/SerialPort.cpp" line="83"/>
        <source>Nenhuma porta serial informada</source>
        <translation>Ningún puerto serie informado</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialPort.cpp" line="87"/>
        <source>O dispositivo %1 não existe</source>
        <translation>El dispositivo %1 no existe</translation>
    </message>
</context>
<context>
    <name>serial::SerialSettingsDialog</name>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="57"/>
        <source>Configuração da Porta Serial</source>
        <translation>Configuración del Puerto Serie</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="79"/>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="79"/>
        <source>Ímpar</source>
        <translation>Impar</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="80"/>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="80"/>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="81"/>
        <source>Espaço</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="88"/>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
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
        <translation>Puerto:</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="97"/>
        <source>Velocidade (bps):</source>
        <translation>Velocidad (bps):</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="98"/>
        <source>Bits de dados:</source>
        <translation>Bits de datos:</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="99"/>
        <source>Bits de parada:</source>
        <translation>Bits de parada:</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="100"/>
        <source>Paridade:</source>
        <translation>Paridad:</translation>
    </message>
    <message>
        <location filename="../platform/serial/SerialSettingsDialog.cpp" line="101"/>
        <source>Controle de fluxo:</source>
        <translation>Control de flujo:</translation>
    </message>
</context>
<context>
    <name>widgets::DataDateEdit</name>
    <message>
        <location filename="../platform/widgets/DataDateEdit.cpp" line="158"/>
        <source>Data inválida: %1! Informe a data no formato dd/mm/aaaa.</source>
        <translation>¡Fecha inválida: %1! Informe la fecha en el formato dd/mm/aaaa.</translation>
    </message>
</context>
<context>
    <name>widgets::DataEdit</name>
    <message>
        <location filename="../platform/widgets/DataEdit.cpp" line="62"/>
        <source>Valor de entrada inválido. Use a tecla Esc para abandonar as alterações</source>
        <translation>Valor de entrada no válido. Use la tecla Esc para abandonar los cambios</translation>
    </message>
</context>
<context>
    <name>widgets::FieldLink</name>
    <message>
        <location filename="../platform/widgets/FieldLink.cpp" line="79"/>
        <source>O texto do campo %1 tem um caractere que não pode ser gravado (caractere nulo ou inválido, na posição %2). Corrija o texto.</source>
        <translation>El texto del campo %1 tiene un carácter que no puede grabarse (carácter nulo o inválido, en la posición %2). Corrija el texto.</translation>
    </message>
</context>
</TS>

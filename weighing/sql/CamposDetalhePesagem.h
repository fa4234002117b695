#pragma once
// Field and parameter names of the detail screens' own statements (DetalhePesagem.cpp), as each
// statement spells them: the category's switches are written in lower case, the rights in upper
// case, so each statement has its own names.
#include <QString>

namespace campos::detalhe {

// The switches of the record's category (CategoriaDetalhe).
namespace categoria {
inline const QString IdCategoriaPesagem = QStringLiteral("id_categoria_pesagem");
inline const QString InformaClassificacaoGraos = QStringLiteral("informa_classificacao_graos");
inline const QString InformaDocControle = QStringLiteral("informa_doc_controle");
inline const QString ConfereFaturamento = QStringLiteral("confere_faturamento");
inline const QString ConferirPesoBruto = QStringLiteral("conferir_peso_bruto");
inline const QString ConferirTara = QStringLiteral("conferir_tara");
} // namespace categoria

// The session user's rights in a category (PermissoesCategoria).
namespace permissoes {
inline const QString IdCategoriaPesagem = QStringLiteral("ID_CATEGORIA_PESAGEM");
inline const QString PermiteAlterarPesoBalancao = QStringLiteral("PERMITE_ALTERAR_PESO_BALANCAO");
inline const QString PermiteConferirPesagem = QStringLiteral("PERMITE_CONFERIR_PESAGEM");
inline const QString PermiteEstornarPesoBalancao = QStringLiteral("PERMITE_ESTORNAR_PESO_BALANCAO");
} // namespace permissoes

// The loading places (LocaisCarregamento).
namespace locais {
inline const QString Codigo = QStringLiteral("CODIGO");
inline const QString Descricao = QStringLiteral("DESCRICAO");
} // namespace locais

} // namespace campos::detalhe

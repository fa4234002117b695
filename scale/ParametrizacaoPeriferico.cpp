/*
 * Maps stored parity and flow-control words to their enumerations, with a fallback for unknown
 * words.
 */
#include "ParametrizacaoPeriferico.h"

TParidadePeriferico ConverteParidade(const QString &palavra)
{
    const QString p = palavra.toUpper();
    if (p == u"NENHUM")
        return ppNenhum;
    if (p == u"PAR")
        return ppPar;
    // The accent is part of the match: "ímpar" is recognised, "impar" ends as space parity, like a
    // blank word.
    if (p == u"ÍMPAR")
        return ppImpar;
    if (p == u"MARCA")
        return ppMarca;
    return ppEspaco;
}

TControleFluxo ConverteControleFluxo(const QString &palavra)
{
    const QString p = palavra.toUpper();
    if (p == u"HARDWARE")
        return cfHardware;
    if (p == u"SOFTWARE")
        return cfSoftware;
    return cfNenhum;
}

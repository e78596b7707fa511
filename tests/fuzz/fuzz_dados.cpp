/*
 * Passes each input to verificaDados and, when a message comes back, prints it and aborts, which
 * is how libFuzzer learns that an input failed.
 */
#include "fuzz/VerificaDados.h"

#include <QLoggingCategory>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    const QString falha = verificaDados(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!falha.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(falha));
        std::abort();
    }
    return 0;
}

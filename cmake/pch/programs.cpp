// Compiles the programs' precompiled header once; the programs reuse it.

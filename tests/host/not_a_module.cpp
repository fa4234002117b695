// Exports DBSync alone, as an empty function that ignores its arguments.
extern "C" void DBSync(void *, void *, void *) {}

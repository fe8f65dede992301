// Placeholder until the workbench is written.
int main() { return 0; }

// Placeholder until the workbench is written.

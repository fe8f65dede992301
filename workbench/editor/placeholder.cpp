// Placeholder until the editor core is written.

// Placeholder until the workbench sources exist; removed with the first of them.

// Process entry (filled in by the driver).
int main() { return 0; }

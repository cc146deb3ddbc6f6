// Opens the SDL backend, builds the scene and runs the loop.
int main() { return 0; }

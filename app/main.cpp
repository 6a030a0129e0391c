#include <cstdio>
int main() { std::puts("zampira"); return 0; }

/* The yardstick of a command's cost: a C program that prints one line and ends. */
#include <stdio.h>

int main(void) {
  puts("Восход солнца в 8 час 53 мин");
  return 0;
}

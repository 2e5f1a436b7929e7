/* The interface of the device emulator library Devemu, as its host loads it by name: 18 functions with C linkage.
   The host writes the device image file, calls InitialiseDLL with its path and StartDLLTimer, then every 50 ms
   RunInfiniteLoopFunction with the surface that shows the device, and passes keys, inputs and analog values as they
   change. Byte arguments use the low 8 bits of their 32-bit slot, 16-bit arguments the low 16 bits. */
#ifndef DEVEMU_H
#define DEVEMU_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Where the library paints the display. Colours are 0x00BBGGRR. */
struct DevemuSurface {
    void* context;
    void (*setPixel)(void* context, int x, int y, uint32_t color);
    void (*drawLine)(void* context, int x1, int y1, int x2, int y2, int width, uint32_t color);
};

void InitialiseDLL(const char* imageFilePath);
void StartDLLTimer(void);
void EndDLLTimer(void);
void RunInfiniteLoopFunction(const struct DevemuSurface* surface);

/* Keys: 0 Z3 (right), 1 ESC, 2 Z4 (up), 3 DEL, 4 ALT, 5 Z1 (left), 6 OK, 7 Z2 (down). */
void SetNewKeyCode(int32_t key);
void ResetNewKeyCode(int32_t key);

/* Bit n is input n + 1 of the module. */
void UpdateInputs_Base(int32_t bits);
void UpdateInputs_ExtA(int32_t bits);
void UpdateInputs_ExtB(int32_t bits);
void UpdateInputs_ExtC(int32_t bits);

/* Bits 0-3 are outputs 1-4 of the module. */
int32_t UpdateOutputs_Base(void);
int32_t UpdateOutputs_ExtA(void);
int32_t UpdateOutputs_ExtB(void);
int32_t UpdateOutputs_ExtC(void);

/* The module's analog inputs 7 and 8, 0-1023 over 0-10 V. Each value switches its input too: off below
   DEVEMU_INPUT_OFF_BELOW, on above DEVEMU_INPUT_ON_ABOVE, left as it is in between. */
enum { DEVEMU_INPUT_OFF_BELOW = 150, DEVEMU_INPUT_ON_ABOVE = 235 };
void UpdateVoltage_Base(int32_t value7, int32_t value8);
void UpdateVoltage_ExtA(int32_t value7, int32_t value8);
void UpdateVoltage_ExtB(int32_t value7, int32_t value8);
void UpdateVoltage_ExtC(int32_t value7, int32_t value8);

#ifdef __cplusplus
}
#endif

#endif

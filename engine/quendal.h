/* The exported interface of the engine library. Every export has C linkage and an upper-case
   name. Integer arguments and results are 16-bit unless marked long (32-bit); window arguments
   are 16-bit control handles; texts and buffers are native pointers to caller memory of the
   sizes given with each export, and a null pointer is refused. */
#ifndef QUENDAL_H
#define QUENDAL_H

#include <stdint.h>

#if defined(__GNUC__)
#define QUENDAL_EXPORT __attribute__((visibility("default")))
#else
#define QUENDAL_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef uint16_t QuendalWindow;

/* Codeplug transfer and identity checks. */
QUENDAL_EXPORT int16_t READRADIO(QuendalWindow window, int16_t port);
QUENDAL_EXPORT int16_t WRITERADIO(QuendalWindow window, int16_t port);
QUENDAL_EXPORT int16_t READCODEPLUGBLOCK(int16_t port, int16_t block);
QUENDAL_EXPORT int16_t SAMERADIO(int16_t port);
QUENDAL_EXPORT int16_t CODEPLUGVERSIONOK(void);
QUENDAL_EXPORT int16_t CHECKCHECKSUMS(void);

/* Image, areas and raw bytes. */
QUENDAL_EXPORT int16_t ANALYSISCP(int16_t ignored);
QUENDAL_EXPORT int16_t PROCESSCPINFO(int16_t ignored);
QUENDAL_EXPORT int16_t ASSEMBLEINFO(int16_t ignored);
QUENDAL_EXPORT int16_t ADDSYSTEM(int16_t area);
QUENDAL_EXPORT int16_t DELSYSTEM(int16_t index, int16_t area);
QUENDAL_EXPORT int16_t COPYSYS(int16_t type, int16_t source, int16_t destination);
/* CACHE keeps a copy of one block or entry, UNCACHE puts the copy back; both give 1. Types:
   0 identity block, 1 alignment block, 2 radio-wide block, 3 mode [index], 4 signalling
   system [index], 5 phone entry [index], 6 alias [index], 8 CWID record, 9 ATOD block. The
   index counts only for types 3 to 6; each type keeps one copy, replaced by its next CACHE.
   UNCACHE(2, 0) (and COPYSYS(2, ...)) puts back only the option bytes 0 to 33 of the
   radio-wide block; bytes 34 to 49 (used length, area pointers, checksum) stay as they are,
   so an area added or removed since the CACHE keeps its place. */
QUENDAL_EXPORT int16_t CACHE(int16_t type, int16_t index);
QUENDAL_EXPORT int16_t UNCACHE(int16_t type, int16_t index);
QUENDAL_EXPORT int16_t DISPLAYCP(QuendalWindow window, int16_t type, int16_t index);
QUENDAL_EXPORT int16_t FINDSCANCHAN(int16_t ignored);
QUENDAL_EXPORT int16_t SAVEORIGNALTOTBYTES(void);
QUENDAL_EXPORT int16_t CHECK_SPACE(int16_t length);
QUENDAL_EXPORT int16_t CHANGEBLKLNGTH(int16_t length);
QUENDAL_EXPORT int16_t GETBYTECP(int16_t offset, int16_t index, int16_t kind);
QUENDAL_EXPORT int16_t SETBYTECP(int16_t offset, int16_t index, int16_t kind, int16_t value);
QUENDAL_EXPORT int16_t GETHDBYTECP(int16_t offset, int16_t kind);
QUENDAL_EXPORT int16_t SETHDBYTECP(int16_t offset, int16_t kind, int16_t value);
QUENDAL_EXPORT int16_t DECIPHERBITCP(int16_t offset, int16_t mask, int16_t index, int16_t kind);
/* The number of exported calls so far that left the codeplug in memory changed (a store of a
   different value, an add, delete, copy or restore, a byte or header set, an alias call, a
   read or archive load ...); a call that leaves it as it was does not count. It wraps
   around after 2^32 changes, so compare values for equality. */
QUENDAL_EXPORT uint32_t CODEPLUGCHANGECOUNT(void);

/* Field binding of modes. */
QUENDAL_EXPORT int16_t INITPERSFLD(int16_t field, QuendalWindow window, int16_t mode);
QUENDAL_EXPORT int16_t ENCIPHERPERSINFO(int16_t field, int32_t ignored, int16_t mode);
QUENDAL_EXPORT int16_t DISABLERSSI(int16_t field, int16_t mode);
QUENDAL_EXPORT int16_t DECIPHERBIT(int16_t field, int16_t mode, int16_t kind);
QUENDAL_EXPORT int16_t ENCIPHERBIT(int16_t field, int16_t mode, int16_t kind, int16_t value);
QUENDAL_EXPORT int16_t SELSYNTHESIZER(int16_t frequencyKind, int16_t reference);
QUENDAL_EXPORT int16_t SHOWSELSYNTHESIZER(int16_t frequencyKind, int16_t mode);

/* Field binding of the other editors. */
QUENDAL_EXPORT int16_t INITRWFLD(int16_t field, QuendalWindow window);
QUENDAL_EXPORT int16_t ENCIPHERRWINFO(int16_t field, const char* text, int16_t value);
QUENDAL_EXPORT int16_t CHANGECHOICES(const char* text, int16_t pin);
QUENDAL_EXPORT int16_t INITSIGFLD(int16_t field, QuendalWindow window, int16_t system);
QUENDAL_EXPORT int16_t ENCIPHERSIGINFO(int16_t field, const char* text, int16_t ignored,
                                       int16_t system);
QUENDAL_EXPORT int16_t SETDEFAULTSIGFIELDS(const char* typeName, int16_t system);
QUENDAL_EXPORT int16_t INITPHLSTFLD(int16_t field, QuendalWindow window, int16_t phone);
QUENDAL_EXPORT int16_t ENCIPHERPHLSTINFO(int16_t field, int32_t ignored, int16_t phone);
QUENDAL_EXPORT int16_t INITCWIDFLD(int16_t field, QuendalWindow window);
QUENDAL_EXPORT int16_t ENCIPHERCWIDINFO(int16_t field, int16_t a, int16_t b, int16_t c);
QUENDAL_EXPORT int16_t SETDEFAULTCWIDFIELDS(void);
QUENDAL_EXPORT int16_t DIRECTALIASINPUT(int16_t kind, QuendalWindow window, int16_t index);
QUENDAL_EXPORT int16_t DIRECTALIASINPUTP(int16_t kind, QuendalWindow window, int16_t index);
QUENDAL_EXPORT int16_t DELALIASINPUT(int16_t kind, QuendalWindow window, int16_t index);
QUENDAL_EXPORT int16_t CLOSEMSG(int16_t ignored, QuendalWindow window);

/* Model, band and limits. */
QUENDAL_EXPORT int16_t DEFINERADIO(QuendalWindow model, QuendalWindow name, QuendalWindow band,
                                   QuendalWindow channels, QuendalWindow power,
                                   int16_t alternative);
QUENDAL_EXPORT int32_t RADIOINFO(int16_t query, int16_t index);
QUENDAL_EXPORT int16_t GETRADIOTYPE(void);
QUENDAL_EXPORT int16_t SETCHANMAX(int16_t n);
QUENDAL_EXPORT int16_t CHANGECHANSPACE(int16_t n);
QUENDAL_EXPORT int16_t CHANGEIF(int16_t selection, QuendalWindow window);

/* Configuration, archives, messages and resources. */
QUENDAL_EXPORT int16_t SETUPCONFIG(int16_t* port, char* archivePath, const char* programFolder);
QUENDAL_EXPORT int16_t READINSTALLDATA(QuendalWindow portFrame, QuendalWindow archiveBox,
                                       QuendalWindow backupBox, const char* programFolder);
QUENDAL_EXPORT int16_t SAVEINSTALLDATA(int16_t port, const char* archivePath,
                                       const char* backupPath, const char* programFolder);
QUENDAL_EXPORT int16_t CONFIGUREPORT(int16_t option, int32_t value);
/* Saves the current image (scrambled when scramble is non-zero) and the 60-byte information
   record as the 700-byte archive fileName, replacing the file only once all of it is on the
   disk: 0 written, 1 not created or not written, 2 the disk is full. On failure the image and
   an existing file are left as they were. */
QUENDAL_EXPORT int16_t WRITECPTOFILE(int16_t ignored, const char* fileName, const uint8_t* info,
                                     int16_t scramble);
/* Loads a 640-byte archive image and selects its radio: 0, or 1 for a null image. */
QUENDAL_EXPORT int16_t DECRYPTARCHIVEFILE(QuendalWindow window, const uint8_t* image);
/* Checks a 640-byte archive image (a descrambled copy) before it is loaded, touching neither
   the loaded codeplug nor any other state of the library: 0 it can be loaded; 55 unsupported
   codeplug version, as CODEPLUGVERSIONOK gives; 57 to 66 a checksum or layout fault, 57 plus
   the area, as CHECKCHECKSUMS gives (a null image gives 57). The version is checked first. */
QUENDAL_EXPORT int16_t CHECKARCHIVEIMAGE(const uint8_t* image);
QUENDAL_EXPORT void DISPLAYMESSAGE(QuendalWindow window, int16_t number);
QUENDAL_EXPORT const char* GETSTATUSMESSAGE(int16_t ignored1, int16_t ignored2, int16_t number);
QUENDAL_EXPORT int32_t AVAILABLERESOURCES(int16_t kind);

/* Alignment; every call takes the COM port first. */
QUENDAL_EXPORT int16_t RESETRADIO(int16_t port);
QUENDAL_EXPORT int16_t TOGGLEPTT(int16_t port, int16_t key);
QUENDAL_EXPORT int16_t SETREMOTEDOWN(int16_t port);
QUENDAL_EXPORT int16_t LOADPERSONALITY(int16_t port);
QUENDAL_EXPORT int16_t LOADFREQ(int16_t port, int16_t channel);
QUENDAL_EXPORT int16_t GETFREQSTR(int16_t port, int16_t channel, char* text);
QUENDAL_EXPORT int16_t READBINVALUES(int16_t port, uint8_t* bins16);
QUENDAL_EXPORT int16_t SETBINVALUE(int16_t port, int16_t bin, int16_t value);
QUENDAL_EXPORT int16_t SETALLPWRBINS(int16_t port, const uint8_t* first8, const uint8_t* second8);
QUENDAL_EXPORT int16_t READCOARSEPOWER(int16_t port, uint8_t* first, uint8_t* second);
QUENDAL_EXPORT int16_t SETCOARSEPOWER(int16_t port, const uint8_t* first, const uint8_t* second);
QUENDAL_EXPORT int16_t READDEVVALUES(int16_t port, uint8_t* bins8, uint8_t* limit);
QUENDAL_EXPORT int16_t SETDEVVALUE(int16_t port, int16_t bin, int16_t value);
QUENDAL_EXPORT int16_t SETALLDEVBINS(int16_t port, const uint8_t* bins8);
QUENDAL_EXPORT int16_t READDEVADJVALUES(int16_t port, uint8_t* value, uint8_t* limit);
QUENDAL_EXPORT int16_t SETDEVADJVALUE(int16_t port, const uint8_t* value);
QUENDAL_EXPORT int16_t READWARPVALUE(int16_t port, uint8_t* value);
QUENDAL_EXPORT int16_t SETWARPVALUE(int16_t port, const uint8_t* value);
QUENDAL_EXPORT int16_t READSQUELCHVALUES(int16_t port, uint8_t* first, uint8_t* second);
QUENDAL_EXPORT int16_t SETSQUELCHVALUES(int16_t port, const uint8_t* first, const uint8_t* second);
QUENDAL_EXPORT int16_t READBIASVALUE(int16_t port, uint8_t* value);
QUENDAL_EXPORT int16_t SETBIASVALUE(int16_t port, const uint8_t* value);
QUENDAL_EXPORT int16_t READRECEIVEVALUES(int16_t port, uint8_t* a, uint8_t* b, uint8_t* c,
                                         uint8_t* d);
QUENDAL_EXPORT int16_t SETRECEIVEVALUES(int16_t port, const uint8_t* a, const uint8_t* b,
                                        const uint8_t* c, const uint8_t* d);
QUENDAL_EXPORT int16_t BLANKBOARDVERIFICATION(int16_t port, uint8_t* first, uint8_t* second);
QUENDAL_EXPORT int16_t BLANKBOARDINITIALIZATION(int16_t port, const char* serialNumber);
/* The archive image is descrambled in place (bytes 10 to 60), so it is not const. */
QUENDAL_EXPORT int16_t CLONETUNING(int16_t port, uint8_t* archiveImage);

#ifdef __cplusplus
}
#endif

#endif

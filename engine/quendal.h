/* The exported interface of the engine library, libquendal.so.

   Conventions
   - Every export has C linkage and an upper-case name; no C++ exception leaves one (a failure
     inside gives the export's refusal value). Integers are 16-bit unless marked long (32-bit).
     Texts and buffers are native pointers to caller memory of the sizes given with each
     export; a null pointer is refused.
   - A window argument is a 16-bit control handle of the control host installed in the platform
     library (platform/platform_c.h). The engine writes texts, lists and states into it and a
     store reads the caller's input from it; a handle the host does not hold is ignored.
   - port: COM port 1 to 4. A port outside 1 to 4, or one that cannot be opened, gives 0x100.
   - Link status: 0 done, 0x100 port not opened, 0x200 no or wrong echo (the radio interface
     box), 0x300 no or wrong reply (the radio); the alignment calls add 0x400, an argument
     refused with nothing sent. A link failure also shows the engine's error box.
   - Areas: 0 identity, 1 alignment, 2 radio-wide, 3 modes, 4 signalling systems, 5 phone list,
     6 aliases, 7 talkaround, 8 CWID, 9 ATOD. The record kinds of the byte calls and DISPLAYCP
     are area + 1 (1 identity ... 10 ATOD). Entries (mode, system, phone) count from 1; index 0
     of a list area is its cache slot. A mode, system or phone number that names no live entry
     is refused.
   - An argument named ignored (or left unnamed here) is not read; the program passes 0 or a
     window handle there.
   - The current radio is chosen by the first successful READRADIO or DECRYPTARCHIVEFILE. Until
     then every call on it does nothing and gives its refusal value (mostly 0).

   Calling order the program keeps
   1. READRADIO or DECRYPTARCHIVEFILE; ANALYSISCP; DEFINERADIO(..., 1) to catch a blank board;
      CODEPLUGVERSIONOK and CHECKCHECKSUMS; PROCESSCPINFO (always after ANALYSISCP);
      SAVEORIGNALTOTBYTES; DEFINERADIO(..., 0).
   2. The editors only after DEFINERADIO. A field is bound (INIT...) before it is stored
      (ENCIPHER...): a store reads the control bound last to that field.
   3. After every ADDSYSTEM and DELSYSTEM: ASSEMBLEINFO, then ANALYSISCP.
   4. Before WRITERADIO: SAMERADIO giving 0, then ASSEMBLEINFO.
   CODEPLUGCHANGECOUNT before and after a call tells whether it changed the codeplug. */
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
/* Reads the radio's 640-byte codeplug (0x2D80 to 0x2FFF), selects the radio object of its model
   and writes the model number into window, which owns the failure box; the link status. The
   layout is reset before the transfer, so a failed read leaves no usable codeplug. */
QUENDAL_EXPORT int16_t READRADIO(QuendalWindow window, int16_t port);
/* Writes the image from the radio-wide block to the end (0x2DBA on; identity and alignment
   blocks are not sent); window owns the boxes and is sent each data frame. Link status (0x100
   before the first read, as for READCODEPLUGBLOCK). */
QUENDAL_EXPORT int16_t WRITERADIO(QuendalWindow window, int16_t port);
/* Reads block 1 identity, 2 alignment, 3 radio-wide or 10 ATOD of the connected radio into its
   record (the image follows at ASSEMBLEINFO); the link status, 0 with nothing read for another
   block. */
QUENDAL_EXPORT int16_t READCODEPLUGBLOCK(int16_t port, int16_t block);
/* The first difference of the connected radio's identity from the image: 0 none, 1 product
   line, 2 model, 3 codeplug version, 4 firmware version, 5 serial number; 99 link failure. */
QUENDAL_EXPORT int16_t SAMERADIO(int16_t port);
/* 0 for a supported codeplug version (identity byte 13: 14, or 15 except on a repeater); 55. */
QUENDAL_EXPORT int16_t CODEPLUGVERSIONOK(void);
/* 0 when the layout of the last ANALYSISCP was accepted and every present area sums to 0;
   else 57 plus the first bad area. */
QUENDAL_EXPORT int16_t CHECKCHECKSUMS(void);

/* Image, areas and raw bytes. */
/* ANALYSISCP parses the image's area layout; PROCESSCPINFO splits the image into records,
   repacks and re-parses it (and, but on a repeater, finds the scan mode and the aliases);
   ASSEMBLEINFO rebuilds the image from the records with fresh checksums. Each gives 1. */
QUENDAL_EXPORT int16_t ANALYSISCP(int16_t ignored);
QUENDAL_EXPORT int16_t PROCESSCPINFO(int16_t ignored);
QUENDAL_EXPORT int16_t ASSEMBLEINFO(int16_t ignored);
/* Adds an entry to area 3 to 6 (a new mode brings its talkaround entry) or creates area 7 or 8:
   the new count (1 for area 8); 256 codeplug full, 512 maximum reached, 1024 talkaround entry
   not encodable; 0 for an area the kind lacks (5 to 7 mobile and portable, 8 repeater). */
QUENDAL_EXPORT int16_t ADDSYSTEM(int16_t area);
/* Deletes entry [index] of area 3 to 6 and renumbers (the modes follow a deleted system): the
   new count, 768 at the minimum, the count unchanged for an index outside 1 to count. Area 7
   or 8 is removed whole (index unused): 0. An area the kind lacks: 0. */
QUENDAL_EXPORT int16_t DELSYSTEM(int16_t index, int16_t area);
/* Copies entry [source] over [destination] of area 3 to 6 (0: the cache slot): 1, or 0 for a
   missing entry or area. Types 2 and 8 do UNCACHE(type, 0) instead. */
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
/* Writes the hex dump of record kind 4 to 7 [index] (9: the repeater's CWID record; any other
   type: the radio-wide block) into window; 1. */
QUENDAL_EXPORT int16_t DISPLAYCP(QuendalWindow window, int16_t type, int16_t index);
/* The first mode marked for scan becomes the scan mode; later modes lose the mark. 1. */
QUENDAL_EXPORT int16_t FINDSCANCHAN(int16_t ignored);
/* Keeps and gives the bytes of all present areas; nothing reads the kept value. */
QUENDAL_EXPORT int16_t SAVEORIGNALTOTBYTES(void);
/* 1 when signalling systems of entry length `length` would fill the 640-byte image, else 0. */
QUENDAL_EXPORT int16_t CHECK_SPACE(int16_t length);
/* Sets the signalling-system entry length (low byte, 1 to 63; another length changes nothing)
   and moves the areas behind; the used length of the image. */
QUENDAL_EXPORT int16_t CHANGEBLKLNGTH(int16_t length);
/* Byte [offset] (low byte) of record kind 1 identity, 3 radio-wide or 5 system [index]; GET
   gives 0 and SET (1) writes nothing for another kind or a place outside the record. */
QUENDAL_EXPORT int16_t GETBYTECP(int16_t offset, int16_t index, int16_t kind);
QUENDAL_EXPORT int16_t SETBYTECP(int16_t offset, int16_t index, int16_t kind, int16_t value);
/* Byte 0 to 2 of the list header kind 1 modes, 2 systems, 3 phone list (not record kinds);
   GET gives 0 and SET (1) writes nothing outside them. */
QUENDAL_EXPORT int16_t GETHDBYTECP(int16_t offset, int16_t kind);
QUENDAL_EXPORT int16_t SETHDBYTECP(int16_t offset, int16_t kind, int16_t value);
/* 1 when every bit of mask is set in byte [offset] of record kind 1 to 5 or 9 [index]; else 0. */
QUENDAL_EXPORT int16_t DECIPHERBITCP(int16_t offset, int16_t mask, int16_t index, int16_t kind);
/* The number of exported calls so far that left the codeplug in memory changed (a store of a
   different value, an add, delete, copy or restore, a byte or header set, an alias call, a
   read or archive load ...); a call that leaves it as it was does not count. It wraps
   around after 2^32 changes, so compare values for equality. */
QUENDAL_EXPORT uint32_t CODEPLUGCHANGECOUNT(void);

/* Field binding of modes: mode field numbers 2 to 44 of mode [mode]. */
/* Binds window to the field and shows it: 1, 0 refused. Field 26 also enables the control only
   for a "Simple SelCall" option board, else clears that bit in every mode. */
QUENDAL_EXPORT int16_t INITPERSFLD(int16_t field, QuendalWindow window, int16_t mode);
/* Stores the field from its control: for 4, 5 and 38 to 41 (frequencies and steps) 0 stored,
   1 scan or blank marker, 2 not stored, 3 outside the record; 1 for a squelch type; 0 else. */
QUENDAL_EXPORT int16_t ENCIPHERPERSINFO(int16_t field, int32_t ignored, int16_t mode);
/* Field 35 (Auto Power Adjust) set off: 1; any other field 0. */
QUENDAL_EXPORT int16_t DISABLERSSI(int16_t field, int16_t mode);
/* kind 4: the bit of field 16 or 29 of the mode (DECIPHERBIT 1 set, 0 clear; ENCIPHERBIT sets
   it for value 1, else clears it, 1). kind 3, a repeater's field 101 (mode unused): the
   operation-mode index 0 to 4 of the radio-wide block (ENCIPHERBIT 1). Else 0. */
QUENDAL_EXPORT int16_t DECIPHERBIT(int16_t field, int16_t mode, int16_t kind);
QUENDAL_EXPORT int16_t ENCIPHERBIT(int16_t field, int16_t mode, int16_t kind, int16_t value);
/* From now on every mode's receive (frequencyKind 4) or transmit frequency is encoded with
   synthesizer reference 0 to 2, or the automatic choice for any other reference. 1. */
QUENDAL_EXPORT int16_t SELSYNTHESIZER(int16_t frequencyKind, int16_t reference);
/* The reference stored with the mode's receive (4) or transmit frequency: 0 to 2, or -1 for
   the automatic choice (-1 also when refused). */
QUENDAL_EXPORT int16_t SHOWSELSYNTHESIZER(int16_t frequencyKind, int16_t mode);

/* Field binding of the other editors. */
/* Radio-wide field: mobile and portable give 0, or -1 for a number without a field; a repeater
   gives 1. -1 before the first read. */
QUENDAL_EXPORT int16_t INITRWFLD(int16_t field, QuendalWindow window);
/* Stores the field from its control; text is read by the multi-step stores only, value never.
   Field 86 (20 or 24 channels) applies the maxima again. The radio kind 1 to 3; 0 refused. */
QUENDAL_EXPORT int16_t ENCIPHERRWINFO(int16_t field, const char* text, int16_t value);
/* pin: direction field 36, 37 or 38; text "Output" gives the pin's function the output list,
   any other text pin 06's list: 0. Another pin, or refused: -1. */
QUENDAL_EXPORT int16_t CHANGECHOICES(const char* text, int16_t pin);
/* Signalling field of system [system]: INITSIGFLD gives the radio kind 1 to 3, the others 1;
   0 refused. ENCIPHERSIGINFO reads text (null: empty) only for fields 13 and 30 to 91; a
   changed type (field 2) drops the modes' references to the system. */
QUENDAL_EXPORT int16_t INITSIGFLD(int16_t field, QuendalWindow window, int16_t system);
QUENDAL_EXPORT int16_t ENCIPHERSIGINFO(int16_t field, const char* text, int16_t ignored,
                                       int16_t system);
QUENDAL_EXPORT int16_t SETDEFAULTSIGFIELDS(const char* typeName, int16_t system);
/* Phone field 1 digits, 2 display choice, 3 alias of entry [phone] (mobile and portable):
   INITPHLSTFLD 1, 0 refused. A store reads the digits box bound to field 1: 0 stored, 1 no
   digit (record unchanged) or refused. */
QUENDAL_EXPORT int16_t INITPHLSTFLD(int16_t field, QuendalWindow window, int16_t phone);
QUENDAL_EXPORT int16_t ENCIPHERPHLSTINFO(int16_t field, int32_t ignored, int16_t phone);
/* CWID fields 200 to 206, repeater only (a, b, c unused). INITCWIDFLD 1 on a repeater, 0
   otherwise; ENCIPHERCWIDINFO the radio kind 1 to 3; SETDEFAULTCWIDFIELDS 1. 0 refused. */
QUENDAL_EXPORT int16_t INITCWIDFLD(int16_t field, QuendalWindow window);
QUENDAL_EXPORT int16_t ENCIPHERCWIDINFO(int16_t field, int16_t a, int16_t b, int16_t c);
QUENDAL_EXPORT int16_t SETDEFAULTCWIDFIELDS(void);
/* Aliases of mode (kind 3) or phone entry (any other kind) [index], from the combo box window
   (mobile and portable). DIRECTALIASINPUT: 1; -1 after an empty text removed the entry's
   alias; 0 refused. DIRECTALIASINPUTP does the same and gives 1. DELALIASINPUT: 1, 0. */
QUENDAL_EXPORT int16_t DIRECTALIASINPUT(int16_t kind, QuendalWindow window, int16_t index);
QUENDAL_EXPORT int16_t DIRECTALIASINPUTP(int16_t kind, QuendalWindow window, int16_t index);
QUENDAL_EXPORT int16_t DELALIASINPUT(int16_t kind, QuendalWindow window, int16_t index);
/* Warns in a box owned by window of what Phone Repertoire lacks: 0 when nothing (no box), else
   the box's answer. */
QUENDAL_EXPORT int16_t CLOSEMSG(int16_t ignored, QuendalWindow window);

/* Model, band and limits. */
/* Identifies the image's model (alternative non-zero: the code from identity bytes 12, 17 and
   10), writes its five texts into the windows (0: none) and sets band and maxima: 0; 225 for an
   unknown model (its texts still written) or before the first read. */
QUENDAL_EXPORT int16_t DEFINERADIO(QuendalWindow model, QuendalWindow name, QuendalWindow band,
                                   QuendalWindow channels, QuendalWindow power,
                                   int16_t alternative);
/* query 1 model code, 2 modes, 3 systems, 4 type byte of system [index], 5 phone entries,
   6 aliases, 7 alias entry length, 8 scan mode (255: a scan option button), 9 sets it to index,
   10 clears it, 12 mode maximum, 13 CWID count; 11 and others 0 or 1 by option buttons. */
QUENDAL_EXPORT int32_t RADIOINFO(int16_t query, int16_t index);
/* Identity byte 10 of the image. */
QUENDAL_EXPORT int16_t GETRADIOTYPE(void);
/* n 0 or 1: the mode, alias and talkaround maxima become (n + 5) x 4, which it gives (kept
   within the records); any other n gives the mode maximum. Needs no current radio. */
QUENDAL_EXPORT int16_t SETCHANMAX(int16_t n);
/* Sets the channel-step count of frequency entry; 0. */
QUENDAL_EXPORT int16_t CHANGECHANSPACE(int16_t n);
/* Receiver IF 45.10 MHz for selection 2, 45.15 for 3, else 44.85, announced in window; 0. */
QUENDAL_EXPORT int16_t CHANGEIF(int16_t selection, QuendalWindow window);

/* Configuration, archives, messages and resources. The configuration file is KW8630.CFG in
   programFolder; without a usable one: port 1, archive path programFolder/ARCHIVE. */
/* Stores the port into *port and the archive path (at most 64 characters and a terminator, so
   65 bytes) into archivePath; always 0 (nothing stored for a null argument). */
QUENDAL_EXPORT int16_t SETUPCONFIG(int16_t* port, char* archivePath, const char* programFolder);
/* Captions portFrame's first four option buttons COM1 to COM4 and checks the stored port's,
   shows the two paths in the boxes: 0 (also for a null folder, nothing shown). */
QUENDAL_EXPORT int16_t READINSTALLDATA(QuendalWindow portFrame, QuendalWindow archiveBox,
                                       QuendalWindow backupBox, const char* programFolder);
/* Writes the file: 0; 1 for a null argument, a path over 64 characters or a failed write. */
QUENDAL_EXPORT int16_t SAVEINSTALLDATA(int16_t port, const char* archivePath,
                                       const char* backupPath, const char* programFolder);
/* Settings of the READRADIO/WRITERADIO link: option 1 read block (1 to 254), 2 write block
   (1 to 142), 4 baud, 5 to 10 skip stop, speed switch, final reset, first reset, read loop,
   write loop. A setting out of range or another option is ignored; always 1. */
QUENDAL_EXPORT int16_t CONFIGUREPORT(int16_t option, int32_t value);
/* Saves the current image (scrambled when scramble is non-zero) and the 60-byte information
   record as the 700-byte archive fileName, replacing the file only once all of it is on the
   disk: 0 written (image bytes 16 and 18 then hold what was written), 1 not created or not
   written, 2 the disk is full. On failure the image and an existing file are left as they were. */
QUENDAL_EXPORT int16_t WRITECPTOFILE(int16_t ignored, const char* fileName, const uint8_t* info,
                                     int16_t scramble);
/* Loads a 640-byte archive image and selects its radio (the model number into window): 0, or
   1 for a null image. */
QUENDAL_EXPORT int16_t DECRYPTARCHIVEFILE(QuendalWindow window, const uint8_t* image);
/* Checks a 640-byte archive image (a descrambled copy) before it is loaded, touching neither
   the loaded codeplug nor any other state of the library: 0 it can be loaded; 55 unsupported
   codeplug version, as CODEPLUGVERSIONOK gives; 57 to 66 a checksum or layout fault, 57 plus
   the area, as CHECKCHECKSUMS gives (a null image gives 57). The version is checked first. */
QUENDAL_EXPORT int16_t CHECKARCHIVEIMAGE(const uint8_t* image);
/* Status text number 0 to 136 into window (a combo box is emptied first); GETSTATUSMESSAGE
   gives it, kept by the library; another number gives the empty text. */
QUENDAL_EXPORT void DISPLAYMESSAGE(QuendalWindow window, int16_t number);
QUENDAL_EXPORT const char* GETSTATUSMESSAGE(int16_t ignored1, int16_t ignored2, int16_t number);
/* Percent free of kind 1 to 3 (system, graphics, window pools): 100 while memory can be
   allocated, else 0; 0 for another kind. */
QUENDAL_EXPORT int32_t AVAILABLERESOURCES(int16_t kind);

/* Alignment, on the connected radio through the service link; no current radio needed. Every
   call takes the port first and gives the first link failure among its steps, else 0, or 0x400
   (a null buffer, an argument outside its field). A SET call then writes the alignment block's
   checksum. Line-B calls do nothing and give 0 on another product line (from READRADIO). */
QUENDAL_EXPORT int16_t RESETRADIO(int16_t port);
/* key non-zero keys the transmitter, 0 de-keys it. */
QUENDAL_EXPORT int16_t TOGGLEPTT(int16_t port, int16_t key);
/* Line B: the radio leaves remote control; no stop command. */
QUENDAL_EXPORT int16_t SETREMOTEDOWN(int16_t port);
/* LOADPERSONALITY enters the test mode; LOADFREQ tunes test channel 0 to 15 (other: 0x400);
   GETFREQSTR writes its frequency text, 7 characters and a terminator ("000.000" unknown). */
QUENDAL_EXPORT int16_t LOADPERSONALITY(int16_t port);
QUENDAL_EXPORT int16_t LOADFREQ(int16_t port, int16_t channel);
QUENDAL_EXPORT int16_t GETFREQSTR(int16_t port, int16_t channel, char* text);
/* Power bins 0 to 15: all 16, one (value: low byte), or all as bins 0 to 7 and 8 to 15. */
QUENDAL_EXPORT int16_t READBINVALUES(int16_t port, uint8_t* bins16);
QUENDAL_EXPORT int16_t SETBINVALUE(int16_t port, int16_t bin, int16_t value);
QUENDAL_EXPORT int16_t SETALLPWRBINS(int16_t port, const uint8_t* first8, const uint8_t* second8);
/* Line B: the two coarse power bytes. */
QUENDAL_EXPORT int16_t READCOARSEPOWER(int16_t port, uint8_t* first, uint8_t* second);
QUENDAL_EXPORT int16_t SETCOARSEPOWER(int16_t port, const uint8_t* first, const uint8_t* second);
/* Deviation bins 0 to 7 and their limit; one bin (value: low byte); all 8. */
QUENDAL_EXPORT int16_t READDEVVALUES(int16_t port, uint8_t* bins8, uint8_t* limit);
QUENDAL_EXPORT int16_t SETDEVVALUE(int16_t port, int16_t bin, int16_t value);
QUENDAL_EXPORT int16_t SETALLDEVBINS(int16_t port, const uint8_t* bins8);
/* Single bytes: the deviation adjustment and its limit, the frequency warp, the two squelch
   values 0 to 15, the bias. */
QUENDAL_EXPORT int16_t READDEVADJVALUES(int16_t port, uint8_t* value, uint8_t* limit);
QUENDAL_EXPORT int16_t SETDEVADJVALUE(int16_t port, const uint8_t* value);
QUENDAL_EXPORT int16_t READWARPVALUE(int16_t port, uint8_t* value);
QUENDAL_EXPORT int16_t SETWARPVALUE(int16_t port, const uint8_t* value);
QUENDAL_EXPORT int16_t READSQUELCHVALUES(int16_t port, uint8_t* first, uint8_t* second);
QUENDAL_EXPORT int16_t SETSQUELCHVALUES(int16_t port, const uint8_t* first, const uint8_t* second);
QUENDAL_EXPORT int16_t READBIASVALUE(int16_t port, uint8_t* value);
QUENDAL_EXPORT int16_t SETBIASVALUE(int16_t port, const uint8_t* value);
/* a microphone gain code 0 to 3, b volume, c deviation code 0 to 3, d repeater gain (line B).
   The SET also writes the volume and code byte into the current radio's radio-wide block, and
   the radio-wide block's checksum into the radio. */
QUENDAL_EXPORT int16_t READRECEIVEVALUES(int16_t port, uint8_t* a, uint8_t* b, uint8_t* c,
                                         uint8_t* d);
QUENDAL_EXPORT int16_t SETRECEIVEVALUES(int16_t port, const uint8_t* a, const uint8_t* b,
                                        const uint8_t* c, const uint8_t* d);
/* 1 blank, 2 model index set, 3 serial number set, or a failed read's link status; first and
   second get the board's kind and line bytes when read. */
QUENDAL_EXPORT int16_t BLANKBOARDVERIFICATION(int16_t port, uint8_t* first, uint8_t* second);
/* Writes the serial number's first 10 characters (a shorter one: 0x400) and the factory model
   index as the model index. */
QUENDAL_EXPORT int16_t BLANKBOARDINITIALIZATION(int16_t port, const char* serialNumber);
/* Writes the tuning values of a 640-byte archive image of the same radio: 0, 1 serial number
   mismatch, 2 damaged archive (nothing written), or a link status. The archive image is
   descrambled in place (bytes 10 to 60), so it is not const. */
QUENDAL_EXPORT int16_t CLONETUNING(int16_t port, uint8_t* archiveImage);

#ifdef __cplusplus
}
#endif

#endif

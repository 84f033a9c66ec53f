@1 park night | ore think sit y=-170 scale=0.85 | wide
[wait 0.5] [music 4]
@2 | ore neutral | close
ore: ……こう、ですか。\nわん。
@3 | gal fluster | face
gal: …………え。\nあ、手。……手ぇ、あったか……\nじゃなくて！　足！　足出せっての！ [music off]
@4 | gal fluster fists crouch left y=-170 scale=0.85 | ore shock sit right y=-170 scale=0.85 | wide tilt
ore: 痛っ！　投げなくても！\nそれ、肩につながってるんです！ [shake 3 0.3]
@5 | gal shy cover | close
[fade]
-> 228

@1 street day | ore sigh
[wait 0.5] [music 6]
@2 | dim | item_ticket
誰にだって、ひとりで買いたいものはある。\nそれに、この券は本日かぎりだ。\n署名した以上、俺には責任がある。
@3 street dusk | ore wry walk | wide pan-right
そう言い聞かせて、商店街を三往復した。\n気づけば、甘味処こはぜの前に立っていた。
@5 | ore away | wide pan-right
[effect SE_SLIDE_DOOR] [fade]
-> 128

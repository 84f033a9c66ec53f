@1 bar_front night
[loading]
[wait 0.5] [music off]
[tap]
[wait 1.5] [effect SE_BELL_DOOR]
[music 14] [fade]
@2 bar night | master bow closed
酒瓶の並ぶアーチに、低い灯り。\nマスターは目を閉じたまま一礼し、\n何も聞かずに、奥の二席を示した。
[fade]
@3 | cocktail
出てきたのは、色が何層にも重なった酒。\nコースターの店名を、俺は声に出して読んだ。\n「……なるほど、ミルフィーユ」
@4 | gal neutral left | ore serious right | bar_counter layered
層を一枚ずつ崩しながら、\n俺はきょうの[カノジョ]のことを話した。\n[ギャル]は一度も、茶化さなかった。
@11 | gal smirk point | bar_counter layered
gal: あと、ミルフェリアね。お菓子じゃなくて。\nミルが千で、フェリアが祝日。\nでもフェリアって、平日って意味もあんの。
@12 | gal smile left | ore doubt chin right | bar_counter layered
ore: 千の祝日か、千の平日か。\n先生が喜びそうな話だな。どっちなんだ。
@13 | gal tender chin | close pan-left
gal: マスターは「お客さま次第です」だって。\nおんなじ日でも、見る人で変わるってさ。\n……きょうの彼女も、そうかもよ。
[fade]
@14 | gal think chin left | ore neutral right | bar_counter layered
gal: てかさ。ボロくん、友だちいんじゃん。\nなんで、きのう会ったばっかのウチに、\nそんなぜんぶしゃべんの？
@15 | ore think chin | close pan-right
ore: なんでって。\n……そういえば、なんでだろう。
@16 | gal neutral | face
[question 2]
* 話すと\n息ができる [kano +0] [gal +9] -> 336
* 前に会った\n気がして [kano +0] [gal +4] -> 335
* ヒマそう\nだから [kano +0] [gal -2] -> 311

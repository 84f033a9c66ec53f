@1 downtown day | crowd | wide
[wait 0.5] [music 20]
@2 | gal date surprised left | ore shock right
gal: あ……。\nいない。バスが横切ったすきに。
@3 | ore fluster run | wide
ore: ウソだろ、ここまで来て。\n右か、左か。どっちにも、白い服がいない。
@6 | gal date sad | wide
分かれ道のまん中で、\n[ギャル]は動かなかった。\nあたりを見まわしさえしない。 [music off fade]
@7 | lace_tip
ミント色のひもを、指に巻いている。\n先に、透明な留め具。……靴ひもだ、あれ。\nいまは、それを考える場所が頭にない。
@8 | gal date closed | face
[tap]
@9 | gal date sad left | ore worried right
ore: [ギャル]？\n勘でいい。どっちだと思う。
@10 | gal date tender | close
gal: 左はね、川に出るの。夕日、きれいだよ。\n見失ったねーって笑って、たい焼き食べて。\nウチが左って言えば、そうなるんだよね。
@11 | ore serious | close
ore: うん。そっちが左って言うなら、左へ行く。\n相棒だから。 [music 15]
@12 | gal date moved point
gal: ……ほんと、そういうとこ。\n右。「同じ場所」なら、知ってる。\nデートごっこ、おしまい。
@13 | gal date away left | ore away right | wide pan-right
[wait 0.2] [effect SE_WALK_W]
[effect SE_WALK_M] [fade]
-> 531

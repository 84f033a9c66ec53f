@1 club_room dusk | ore closed | close
[wait 0.5] [music off]
@2 corridor dusk | ore away back
[music 17 fade] [fade]
@3 | ore serious hold key
俺は何にもさわらず、部室を出た。\n鍵をかけ、二回引いて確かめ、守衛室に返した。
@4 burst | ore smirk hip
見たか。これが品性というものだ。\n恋人の秘密まで三歩のところで、\nみずから引き返せる男。
@5 sparkle | ore moved clasp
心の中で、授賞式がひらかれた。\n選考委員は俺。祝辞も俺。\n受賞者は、涙で言葉にならない。
@6 campus dusk | ore evasive away | pan-left
並木道で、電気が気になってふり返った。\nはじめから、つけていない。
@7 campus_gate dusk | ore evasive away back
正門までに、十一回ふり返った。\n後半は、ほとんど後ろ向きに歩いていた。
@8 gloom | ore sigh
ウソまでついて、ここへ来たのだ。\n見なくても、ついたウソは返品できない。
@13 sky dusk
[music off fade] [fade]
-> 306

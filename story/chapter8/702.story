# The white sneakers, and who she is.

@1 bar night | gal serious left roots | ore surprised right | bar_counter
[wait 0.5] [music 14]
@2 bar night | gift_sneakers one-lace
白いスニーカーが、\nカウンターに並んだ。\n新品より、きれいだった。\nひもが、片方だけない。
@3 bar night | lace_strap
[ギャル]はスマホを出して、\nミント色のストラップをほどいた。\n結び目は、かたくて、時間がかかった。
@4 bar night | ore surprised | close
ore: その色……どこかで見たと思ってた。\nそうか。毎日、見ないようにしてた色だ。
@5 bar night | gal sad cover roots | face
[ギャル]が、片手で口もとを隠した。\nマスクみたいに。\n髪の根もとの、\n一センチの黒。 [music off fade]
@6 still11
みぞれの音が、した。
@7 bar night | gal sad clasp roots | close
gal: あの日、十四社目に落ちました。\n靴の会社の帰りに、靴が折れて。\nもう立てないって、思ってました。 [music 12 fade]
@8 bar night | ore moved | close
ore: ……ちゃんと、家に帰れた？
@9 bar night | gal moved roots | face
gal: 帰れました。あったかかった。\n探せば、すぐ見つけられたんです。\nでも、見つけたら、返さなきゃいけない。
「ウチ」も「じゃん」も消えていた。\n鎧を脱いだ声は、思ったより低くて、\n小さかった。
@10 bar night | gal cry roots | close
gal: だから窓に飾って、毎日見てた。\nそれを、あの子が見つけた。\nふたりを壊したのは、わたしです。
@11 bar night | ore shock | close tilt
ore: ちがう。それは――
@12 bar night | gal closed bow roots | wide
[ギャル]は、ひもを靴の上に置き、\n千円札を二枚、コースターにはさんで、\n面接みたいに、おじぎをした。
@13 bar night | gal away roots | wide
gal: お世話になりました。\n……五円は、払いません。
@14 bar_front night | ore angry run | speed
ore: 待って。……待てってば！
@15 bar_front night | caught_arm sneakers
靴をつかんで、店を飛びだして、\n空いているほうの手で、腕をつかんだ。\n考えるより先だったのは、二度目だ。 [effect SE_HOLD2]
-> 703
